#include "engine/storage/preference_store.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/storage/database.h"

namespace coachline {
namespace {

// The "kind" column; the same as the index in `PreferenceStore::Value`.
enum Kind : int64_t { kInt, kFloat, kText };

PreferenceStore* openStore = nullptr;

template <class T>
const T* Lookup(const PreferenceStore::Entries& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

PreferenceStore::Value FromRow(const Database::Row& row) {
  if (row.Int(1) == kInt) return static_cast<int>(row.Int(2));
  if (row.Int(1) == kFloat) return static_cast<float>(row.Real(2));
  return row.Text(2);
}

Database::Parameter ToParameter(const PreferenceStore::Value& value) {
  if (value.index() == kInt) return int64_t{std::get<int>(value)};
  if (value.index() == kFloat) return double{std::get<float>(value)};
  return std::string_view(std::get<std::string>(value));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& path) {
  try {
    Open(path);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    SetAside(path);
    Open(path);
  }
  openStore = this;
}

PreferenceStore::~PreferenceStore() {
  if (openStore == this) openStore = nullptr;
}

void PreferenceStore::Open(const std::string& path) {
  database = std::make_unique<Database>(path);
  database->Run("PRAGMA quick_check", {}, [](const Database::Row& row) {
    if (row.Text(0) != "ok") throw DatabaseError(row.Text(0), true);
  });
  // With a write-ahead log a commit is atomic without waiting for the disk, so no tick stalls.
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("PRAGMA synchronous = NORMAL");
  database->Run(
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"
      " WITHOUT ROWID");
  database->Run("SELECT key, kind, value FROM preferences", {},
                [this](const Database::Row& row) { entries[row.Text(0)] = FromRow(row); });
}

void PreferenceStore::SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  database->LeaveUntouched();
  database.reset();
  entries.clear();
  for (int number = 1; damagedFile.empty() || fs::exists(damagedFile); ++number) {
    damagedFile = fmt::format("{}.damaged-{}", path, number);
  }
  for (const char* suffix : {"-shm", "-wal", ""}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, damagedFile + suffix);
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Lookup<int>(entries, key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Lookup<float>(entries, key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Lookup<std::string>(entries, key);
  return value ? *value : std::string(fallback);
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
  database->Transaction([this] {
    for (const std::string& key : unsaved) {
      const Value& value = entries.at(key);
      database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)",
                    {key, static_cast<int64_t>(value.index()), ToParameter(value)});
    }
  });
  unsaved.clear();
}

PreferenceStore& Prefs() {
  if (!openStore) throw std::logic_error("no save is open");
  return *openStore;
}

}  // namespace coachline
