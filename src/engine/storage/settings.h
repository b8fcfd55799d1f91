#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace coachline {

/// Hosts, keys and web addresses: the texts of the profile's settings.json over the defaults in
/// assets/settings.json, which also says which names exist.
class Settings {
 public:
  /// The settings in force.
  static Settings& Current();

  /// Writes the defaults there if the file is missing. A damaged file (not an object of known
  /// names with texts) is set aside, and its readable values are kept in a new one; this never
  /// throws for what the file holds, so that no file can keep the player out.
  static Settings Load(const std::string& path);

  /// Throws for a name that has no default.
  const std::string& Get(std::string_view name) const;
  /// For this run only.
  void Override(std::string_view name, std::string value);

  /// What was wrong with the file that was loaded; empty if nothing was.
  const std::string& Problem() const { return problem; }
  /// Where the damaged file was moved; empty if it wasn't damaged, or couldn't be moved.
  const std::string& DamagedFile() const { return damagedFile; }

 private:
  void Read(const std::string& path);
  std::string Text() const;

  std::map<std::string, std::string, std::less<>> values;
  std::string problem;
  std::string damagedFile;
};

}  // namespace coachline
