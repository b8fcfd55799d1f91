#include "engine/storage/preference_store.h"

#include <fmt/core.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/base/log.h"
#include "engine/storage/damaged_files.h"
#include "engine/storage/database.h"

namespace coachline {
namespace {

namespace fs = std::filesystem;
using Type = Database::Type;

// The "kind" column; the same as the index in `PreferenceStore::Value`.
enum Kind : int64_t { kInt, kFloat, kText };

PreferenceStore* openStore = nullptr;

int ClampedInt(double value) {
  return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

// As much of a row's value as can be read, with `problem` saying what was wrong with it.
std::optional<PreferenceStore::Value> ValueOf(const Database::Row& row, std::string& problem) {
  const Type type = row.TypeOf(2);
  const int64_t kind = row.TypeOf(1) == Type::kInteger ? row.Int(1) : -1;
  if (kind == kText) {
    if (type != Type::kText) problem = "a text was stored as another kind of value";
    return row.Text(2);
  }
  if (kind == kFloat && (type == Type::kReal || type == Type::kInteger)) {
    const double stored = row.Real(2);
    if (type != Type::kReal) problem = "a fraction was stored as a whole number";
    if (std::abs(stored) > FLT_MAX) problem = "out of range";
    return static_cast<float>(std::clamp<double>(stored, -FLT_MAX, FLT_MAX));
  }
  if (kind == kInt && type == Type::kInteger) {
    const int64_t stored = row.Int(2);
    if (stored < INT_MIN || stored > INT_MAX) problem = fmt::format("{} is out of range", stored);
    return static_cast<int>(std::clamp<int64_t>(stored, INT_MIN, INT_MAX));
  }
  if (kind == kInt && type == Type::kReal) {
    problem = "a whole number was stored as a fraction";
    return ClampedInt(row.Real(2));
  }
  if (kind == kInt && type == Type::kText) {
    const std::string text = row.Text(2);
    int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    problem = "a whole number was stored as a text";
    if (fault == std::errc() && end == text.data() + text.size()) return ClampedInt(number);
    return {};
  }
  problem = kind < kInt || kind > kText ? "of no known kind" : "of the wrong kind";
  return {};
}

std::optional<double> NumberIn(const std::string& text) {
  double number = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (fault != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

// A stored value as another kind, or the fallback where it can't be one.
int Converted(float stored, int) { return ClampedInt(stored); }
int Converted(const std::string& stored, int fallback) {
  return NumberIn(stored) ? ClampedInt(*NumberIn(stored)) : fallback;
}
float Converted(int stored, float) { return static_cast<float>(stored); }
float Converted(const std::string& stored, float fallback) {
  const auto number = NumberIn(stored);
  return number ? static_cast<float>(std::clamp<double>(*number, -FLT_MAX, FLT_MAX)) : fallback;
}
std::string Converted(int stored, const std::string&) { return std::to_string(stored); }
std::string Converted(float stored, const std::string&) { return fmt::format("{}", stored); }
template <class T>
T Converted(const T& stored, const T&) {
  return stored;
}

// Every entry that can be read, and the first fault met, if any.
std::string ReadEntries(Database& database, PreferenceStore::Entries& found) {
  std::string fault;
  const auto note = [&fault](std::string what) {
    if (fault.empty()) fault = std::move(what);
  };
  try {
    database.Run("PRAGMA quick_check", {}, [&](const Database::Row& row) {
      if (row.Text(0) != "ok") note(row.Text(0));
    });
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    note(error.what());  // the rows may still be there
  }
  bool hasTable = false;
  database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'", {},
               [&](const Database::Row&) { hasTable = true; });
  if (!hasTable) note("it has no preferences");
  if (!hasTable) return fault;
  try {
    database.Run("SELECT key, kind, value FROM preferences", {}, [&](const Database::Row& row) {
      std::string problem;
      std::optional<PreferenceStore::Value> value = ValueOf(row, problem);
      const std::string key = row.Text(0);
      if (!problem.empty()) note(fmt::format("{}: {}", key, problem));
      if (value) found.insert_or_assign(key, std::move(*value));
    });
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    note(error.what());
  }
  return fault;
}

Database::Parameter ToParameter(const PreferenceStore::Value& value) {
  if (value.index() == kInt) return int64_t{std::get<int>(value)};
  if (value.index() == kFloat) return double{std::get<float>(value)};
  return std::string_view(std::get<std::string>(value));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& path) : path(path) {
  openStore = this;
  try {
    Attach();
  } catch (const std::exception& refused) {
    LogWarning("the save can't be written: {}", refused.what());
    database.reset();
    ReadWithoutWriting();
  }
}

PreferenceStore::~PreferenceStore() {
  if (openStore == this) openStore = nullptr;
}

// Opens the file for writing and reads it, and throws a `DatabaseError` if the disk refuses. What
// is in memory stays over what the file holds.
void PreferenceStore::Attach() {
  std::error_code error;
  if (!fs::exists(path, error)) CreateFile();
  auto opened = std::make_unique<Database>(path);
  Entries found;
  std::string fault = fs::file_size(path, error) == 0 && !error ? "it is empty" : "";
  try {
    if (fault.empty()) fault = ReadEntries(*opened, found);
  } catch (const DatabaseError& unreadable) {
    if (!unreadable.damaged) throw;
    fault = unreadable.what();
  }
  entries.merge(found);
  known = true;
  if (!fault.empty()) {
    damage = fault;
    opened->LeaveUntouched();
    opened.reset();
    damagedFile = SetAside(path, {"-wal", "-shm"});
    if (damagedFile.empty()) throw DatabaseError("the damaged save can't be moved aside", false);
    LogWarning("the save was damaged ({}) and has been kept as {}", damage, damagedFile);
    for (const auto& entry : entries) unsaved.insert(entry.first);
    CreateFile();
    opened = std::make_unique<Database>(path);
  }
  // With a write-ahead log a commit is atomic without waiting for the disk, so no tick stalls.
  opened->Run("PRAGMA journal_mode = WAL");
  opened->Run("PRAGMA synchronous = NORMAL");
  database = std::move(opened);
  if (!fault.empty()) Commit();
}

// For a disk that takes no writes: what the file holds, if it can be read at all.
void PreferenceStore::ReadWithoutWriting() {
  std::error_code error;
  if (!fs::exists(path, error) && !error) {
    known = true;
    return;
  }
  const bool hasLog = fs::exists(path + "-wal", error);
  std::string refusal;
  for (const auto access : {Database::Access::kReadOnly, Database::Access::kImmutable}) {
    // Without its log an immutable view would miss the latest ticks.
    if (access == Database::Access::kImmutable && hasLog) break;
    try {
      Database file(path, access);
      Entries found;
      if (std::string fault = ReadEntries(file, found); !fault.empty()) damage = fault;
      entries.merge(found);
      known = true;
      return;
    } catch (const DatabaseError& refused) {
      refusal = refused.what();
    }
  }
  LogWarning("the save can't be read either, so this run won't write over it: {}", refusal);
}

// A new save with its table, made under another name so that a half-made one is never found.
void PreferenceStore::CreateFile() const {
  const std::string fresh = path + ".new";
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(fresh + suffix, error);
  {
    Database made(fresh);
    made.Run(
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT "
        "ROWID");
    made.Run("PRAGMA journal_mode = WAL");
  }
  fs::rename(fresh, path, error);
  if (error) throw DatabaseError(fmt::format("{}: {}", path, error.message()), false);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  return Read(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return Read(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Read(key, std::string(fallback));
}

// An older or foreign save may hold a key as another kind than the game reads: it is read as well
// as it can be, and said once in the log.
template <class T>
T PreferenceStore::Read(std::string_view key, T fallback) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if (misread.emplace(key).second) {
    LogWarning("the save holds {} as another kind of value than the game reads", key);
  }
  return std::visit([&](const auto& stored) { return Converted(stored, fallback); }, found->second);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = entries.find(key);
  if (found != entries.end() && found->second == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  unsaved.emplace(key);
}

void PreferenceStore::Commit() {
  if (unsaved.empty()) return;
  if (!database) {
    // A file that couldn't be read would lose what it holds to what this run did.
    if (!known) throw DatabaseError("the save couldn't be read, so it isn't written over", false);
    Attach();
    if (unsaved.empty()) return;
  }
  database->Transaction([this] {
    for (const std::string& key : unsaved) {
      const Value& value = entries.at(key);
      database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)",
                    {key, static_cast<int64_t>(value.index()), ToParameter(value)});
    }
  });
  unsaved.clear();
}

void PreferenceStore::CommitOnClosing() {
  constexpr int kTries = 3;
  for (int tried = 1;; ++tried) {
    try {
      Commit();
      return;
    } catch (const DatabaseError&) {
      if (tried == kTries) throw;
    }
  }
}

PreferenceStore& Prefs() {
  if (!openStore) throw std::logic_error("no save is open");
  return *openStore;
}

}  // namespace coachline
