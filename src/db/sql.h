#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

// The value of one parameter. A text is borrowed unless it is a temporary.
struct SqlCell {
  SqlCell(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  SqlCell(double number) : value(number) {}
  SqlCell(std::string_view text) : value(text) {}
  SqlCell(const std::string& text) : value(std::string_view(text)) {}
  SqlCell(std::string&& text) : value(std::move(text)) {}

  std::variant<std::int64_t, double, std::string_view, std::string> value;
};
using SqlCells = std::vector<SqlCell>;

// The row that a query stands on. SQLite lets any column hold any type, so each reader converts what it can and gives
// the empty text or zero for the rest.
class SqlRow {
 public:
  explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}
  std::string cell_text(int column) const;
  std::int64_t cell_i64(int column) const;
  double cell_f64(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// One SQLite connection, for one thread at a time. It keeps every statement prepared, so values go into parameters and
// never into the SQL text.
class Connection {
 public:
  static Result<Connection> open_connection(const Path& file);
  static Result<Connection> open_connection_readonly(const Path& file);

  // Stops at the first statement that fails.
  Result<void> exec_batch(const std::string& sql);
  Result<void> exec_sql(std::string_view sql, const SqlCells& parameters = {});
  // `take` must not run the same statement again.
  Result<void> query_rows(std::string_view sql, const SqlCells& parameters,
                          const std::function<void(const SqlRow&)>& take);
  // The first column of every row.
  Result<std::vector<std::string>> query_texts(std::string_view sql, const SqlCells& parameters = {});
  Result<bool> has_rows(std::string_view sql, const SqlCells& parameters = {});
  // How many rows the last exec_sql changed.
  int changed_rows() const;

  // A write transaction, or a savepoint inside one. An error or an exception from `work` undoes what it did.
  Result<void> atomically(const std::function<Result<void>()>& work);
  bool in_transaction() const { return depth_ > 0; }

  // Unknown when the file is busy or unreadable, which says nothing about its content.
  enum class Health { Sound, Damaged, Unknown };
  Health quick_check();

 private:
  struct Release {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  static Result<Connection> open(const Path& file, int flags, int busy_milliseconds);
  Result<sqlite3_stmt*> prepare(std::string_view sql);
  Result<void> bind(sqlite3_stmt* statement, const SqlCells& parameters);
  std::string last_error();
  bool transaction_ended_by_sqlite() const;
  // Notes the failure that made SQLite end the open transaction.
  Failure failed(std::string error);
  Failure ended_transaction() const;

  std::unique_ptr<sqlite3, Release> handle_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
  int depth_ = 0;
  int last_error_code_ = 0;
  // The error of the statement after which SQLite ended the open transaction itself.
  std::string ended_by_;
};

}  // namespace orvane
