/*
 * Runs SQL on one SQLite connection. `Run` takes a statement through its whole life: prepare,
 * bind, step and finalize, with each row handed to the callback and `Check` turning failures into
 * `DatabaseError`. `Transaction` wraps calls to it. A `Row` reads straight from the live
 * statement, so it must not be kept after the callback returns.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <memory>

namespace coachline {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* whole = std::get_if<int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, index, *whole);
  }
  if (const auto* real = std::get_if<double>(&parameter)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  const auto text = std::get<std::string_view>(parameter);
  // An empty view may hold a null pointer, which SQLite would store as NULL instead of empty text.
  // SQLITE_STATIC means that the text isn't copied, so it has to last until `Run` finalizes the
  // statement.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

// A file name as the path of a "file:" address, in which "?" and "#" would end it.
std::string EscapedForUri(std::string_view path) {
  std::string escaped;
  for (const char letter : path) {
    // "%" is escaped too, since it starts an escape itself: "a?b#1" becomes "a%3Fb%231".
    if (letter == '%' || letter == '?' || letter == '#') {
      escaped += fmt::format("%{:02X}", letter);
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

Database::Type Database::Row::TypeOf(int column) const {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return Type::kInteger;
    case SQLITE_FLOAT:
      return Type::kReal;
    case SQLITE_TEXT:
      return Type::kText;
    case SQLITE_BLOB:
      return Type::kBlob;
    default:
      return Type::kNull;
  }
}

int64_t Database::Row::Int(int column) const { return sqlite3_column_int64(statement, column); }

double Database::Row::Real(int column) const { return sqlite3_column_double(statement, column); }

std::string Database::Row::Text(int column) const {
  // The text is fetched before its length, because fetching may convert the value and change its
  // size. A NULL gives empty text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

Database::Database(const std::string& path, Access access) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string name = path;
  if (access != Access::kReadWrite) {
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = "file:" + EscapedForUri(path) + (access == Access::kImmutable ? "?immutable=1" : "");
  }
  if (const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
      result != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and the destructor doesn't
    // run after a constructor throws.
    sqlite3_close(connection);
    throw DatabaseError(path + ": " + sqlite3_errstr(result), false);
  }
}

Database::~Database() { sqlite3_close(connection); }

void Database::LeaveUntouched() {
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // A missing table comes back as SQLITE_ERROR, so a file without the expected tables counts as
  // damaged, and so does a mistake in the SQL.
  throw DatabaseError(sqlite3_errmsg(connection), result == SQLITE_CORRUPT ||
                                                      result == SQLITE_NOTADB ||
                                                      result == SQLITE_ERROR);
}

void Database::Run(const char* sql, std::initializer_list<Parameter> parameters,
                   const std::function<void(const Row&)>& eachRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  // Finalizes the statement also when binding, stepping or `eachRow` throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement,
                                                                        sqlite3_finalize);
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));
  int result = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (eachRow) eachRow(Row(statement));
  }
  Check(result);
}

void Database::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock now, so a locked database fails before `work` has run. It
  // stands outside the `try` because a failed BEGIN leaves nothing to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Called directly and its result ignored, so that the first error is the one that gets out.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace coachline
