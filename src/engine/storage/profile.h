#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace coachline {

/// Another game has the profile open.
class ProfileInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder with one player's save and settings, held by one running game at a time.
class Profile {
 public:
  /// `$XDG_DATA_HOME/coachline`, or `~/.local/share/coachline`.
  static std::string DefaultFolder();
  /// The open profile.
  static const Profile& Current();

  /// Creates the folder if needed. Throws `ProfileInUse` if another game has it open, and
  /// another error if the folder can't be used; a full or read-only disk is still opened, so that
  /// the game can play from memory.
  explicit Profile(std::string folder);
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile();

  std::string File(std::string_view name) const;

 private:
  std::string folder;
  int lockFile = -1;
};

/// A new empty folder that is removed, with its content, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace coachline
