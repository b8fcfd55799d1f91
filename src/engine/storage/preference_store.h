#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace coachline {

class Database;

/// The save: typed values under case-sensitive keys. Reads come from memory; `Commit` stores all
/// writes since the last one as a single transaction. One is open at a time, reached by `Prefs()`.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  /// Opens or creates the file, and never throws, so that no file or disk keeps the player out.
  /// A damaged file is set aside whole, and all that could be read of it is stored again. A disk
  /// that refuses leaves the store in memory, with what could be read, until a commit gets in.
  explicit PreferenceStore(const std::string& path);
  ~PreferenceStore();

  bool Has(std::string_view key) const { return entries.contains(key); }
  /// A key that is missing reads as the fallback; one of another type is converted where it can
  /// be, and reads as the fallback where it can't.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  const Entries& All() const { return entries; }

  /// Throws a `DatabaseError` if the write fails; the changes then wait for the next commit. A
  /// store in memory first tries to open its file again.
  void Commit();

  /// The last commit, tried a few times over, since nothing will try it later. Throws a
  /// `DatabaseError` if every try fails.
  void CommitOnClosing();

  /// Where a damaged file was moved; otherwise empty.
  const std::string& DamagedFile() const { return damagedFile; }
  /// What was wrong with the file, for the log; empty if nothing was.
  const std::string& Damage() const { return damage; }
  /// False while the store is in memory only.
  bool OnDisk() const { return database != nullptr; }

 private:
  void Attach();
  void ReadWithoutWriting();
  void CreateFile() const;
  void Set(std::string_view key, Value value);
  template <class T>
  T Read(std::string_view key, T fallback) const;

  std::string path;
  std::unique_ptr<Database> database;
  Entries entries;
  std::set<std::string> unsaved;
  /// Keys already reported as held as another kind than they are read.
  mutable std::set<std::string, std::less<>> misread;
  std::string damagedFile;
  std::string damage;
  /// Whether what the file holds is known, so that memory may be written over it.
  bool known = false;
};

/// The open store.
PreferenceStore& Prefs();

}  // namespace coachline
