#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace coachline {

/// A failed database operation.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged)
      : std::runtime_error(message), damaged(damaged) {}

  /// The file's content is at fault, rather than the disk or the rights to it.
  bool damaged;
};

/// An SQLite file. Values reach a statement only as bound parameters.
class Database {
 public:
  using Parameter = std::variant<int64_t, double, std::string_view>;

  /// How a value is held, whatever its column says.
  enum class Type { kInteger, kReal, kText, kBlob, kNull };

  /// For a file that may only be read: `kReadOnly` still sees a write-ahead log, and
  /// `kImmutable` opens a file that has none even where the folder can't be written.
  enum class Access { kReadWrite, kReadOnly, kImmutable };

  /// One row of a result.
  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement(statement) {}
    Type TypeOf(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

   private:
    sqlite3_stmt* statement;
  };

  explicit Database(const std::string& path, Access access = Access::kReadWrite);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void Run(const char* sql, std::initializer_list<Parameter> parameters = {},
           const std::function<void(const Row&)>& eachRow = {});
  /// All of `work` is stored, or none of it.
  void Transaction(const std::function<void()>& work);
  /// Closes without folding the write-ahead log into the file, which leaves both as they are.
  void LeaveUntouched();

 private:
  void Check(int result) const;

  sqlite3* connection = nullptr;
};

}  // namespace coachline
