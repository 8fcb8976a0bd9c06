/*
 * Wraps one SQLite connection with cached statements, bound parameters and nested transactions.
 * Calls go through prepare, bind and step, and each statement is reset afterwards so that the
 * cache can hand it out again. Errors come back as results; failed also keeps the first one that
 * made SQLite end a transaction by itself. From then on exec_sql refuses to run until atomically
 * has unwound.
 */
#include "db/sql.h"

#include <sqlite3.h>

#include "base/text.h"

namespace orvane {
namespace {

// Runs the action on every way out of a scope, early returns by TRY included.
template <typename Action>
struct AtScopeExit {
  Action action;
  ~AtScopeExit() { action(); }
};
template <typename Action>
AtScopeExit(Action) -> AtScopeExit<Action>;

}  // namespace

void Connection::Release::operator()(sqlite3* handle) const {
  // The v2 form accepts a handle whose statements are not finalized yet and frees it after the
  // last of them, so the order of destruction does not matter.
  sqlite3_close_v2(handle);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Result<Connection> Connection::open(const Path& file, int flags, int busy_milliseconds) {
  // This build takes a name that begins with "file:" for a URI; an absolute path never does.
  std::error_code error;
  const Path absolute = std::filesystem::absolute(file, error);
  if (error) return fail(error.message());

  sqlite3* handle = nullptr;
  flags |= SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_EXRESCODE;
  const int status = sqlite3_open_v2(path_text(absolute).c_str(), &handle, flags, nullptr);
  Connection connection;
  // Owned before the status is looked at: SQLite usually gives a handle even when opening fails,
  // and it holds the message and must be closed.
  connection.handle_.reset(handle);
  if (status != SQLITE_OK) return fail(connection.last_error());
  sqlite3_busy_timeout(handle, busy_milliseconds);
  return connection;
}

Result<Connection> Connection::open_connection(const Path& file) {
  auto connection = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 5000);
  if (!connection) return fail("SQLite open error: {}", connection.error());
  return connection;
}

Result<Connection> Connection::open_connection_readonly(const Path& file) {
  auto connection = open(file, SQLITE_OPEN_READONLY, 2000);
  if (!connection) return fail("SQLite readonly open error: {}", connection.error());
  return connection;
}

std::string Connection::last_error() {
  // Extended codes are on, so the low byte is taken to get the primary one: 267,
  // SQLITE_CORRUPT_VTAB, becomes 11, SQLITE_CORRUPT. quick_check relies on this.
  last_error_code_ = sqlite3_errcode(handle_.get()) & 0xFF;
  return sqlite3_errmsg(handle_.get());
}

// Statements are kept by their SQL text and stay owned by the map, so callers reset them but never
// finalize them. Values belong in parameters: text with values written into it would add an entry
// for each value. Only the first statement of the text is compiled; several at once need
// exec_batch.
Result<sqlite3_stmt*> Connection::prepare(std::string_view sql) {
  if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(handle_.get(), sql.data(), static_cast<int>(sql.size()), 0, &statement, nullptr) !=
      SQLITE_OK) {
    const int offset = sqlite3_error_offset(handle_.get());
    return offset < 0 ? fail(last_error()) : fail("{} in {} at offset {}", last_error(), sql, offset);
  }
  statements_[std::string(sql)].reset(statement);
  return statement;
}

Result<void> Connection::bind(sqlite3_stmt* statement, const SqlCells& parameters) {
  const std::size_t needed = sqlite3_bind_parameter_count(statement);
  if (parameters.size() != needed) {
    return fail("Wrong number of parameters passed to query. Got {}, needed {}",
                std::min(parameters.size(), needed + 1), needed);
  }
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  const auto bind_one = [&]<typename T>(const T& value) {
    if constexpr (std::is_same_v<T, std::int64_t>) {
      return sqlite3_bind_int64(statement, ++index, value);
    } else if constexpr (std::is_same_v<T, double>) {
      return sqlite3_bind_double(statement, ++index, value);
    } else {
      // An empty view may have no address, which SQLite would take for NULL.
      const char* bytes = value.empty() ? "" : value.data();
      // SQLITE_STATIC means that SQLite does not copy the text, so the parameters must live until
      // the statement has been stepped. A later use binds every place anew.
      return sqlite3_bind_text64(statement, ++index, bytes, value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  };
  for (const SqlCell& parameter : parameters) {
    if (std::visit(bind_one, parameter.value) != SQLITE_OK) return fail(last_error());
  }
  return {};
}

bool Connection::transaction_ended_by_sqlite() const {
  // Autocommit is on again although atomically has not left its scope yet.
  return in_transaction() && sqlite3_get_autocommit(handle_.get());
}

Failure Connection::failed(std::string error) {
  // Only the first cause is kept; later errors are mostly its consequences.
  if (ended_by_.empty() && transaction_ended_by_sqlite()) ended_by_ = error;
  return fail(std::move(error));
}

Failure Connection::ended_transaction() const {
  return fail(ended_by_.empty() ? "SQLite execute error: the transaction was rolled back" : ended_by_);
}

Result<void> Connection::exec_batch(const std::string& sql) {
  if (sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return {};
  return failed(fmt::format("SQLite batch error: {}", last_error()));
}

Result<void> Connection::exec_sql(std::string_view sql, const SqlCells& parameters) {
  // After a full disk or an I/O error SQLite ends the transaction itself. What follows must not be stored alone.
  if (transaction_ended_by_sqlite()) return ended_transaction();
  const auto outcome = [&]() -> Result<void> {
    sqlite3_stmt* statement = TRY(prepare(sql));
    // Set before binding, so a failed bind resets too. The error text is read before this runs.
    const AtScopeExit reset{[&] { sqlite3_reset(statement); }};
    TRY(bind(statement, parameters));
    switch (sqlite3_step(statement)) {
      case SQLITE_DONE: return {};
      case SQLITE_ROW: return fail("Execute returned results - did you mean to call query?");
      default: return fail(last_error());
    }
  }();
  if (!outcome) return failed(fmt::format("SQLite execute error: {}", outcome.error()));
  return {};
}

Result<void> Connection::query_rows(std::string_view sql, const SqlCells& parameters,
                                    const std::function<void(const SqlRow&)>& take) {
  const auto statement = prepare(sql);
  if (!statement) return fail("SQLite prepare error ({}): {}", sql, statement.error());
  const AtScopeExit reset{[&] { sqlite3_reset(*statement); }};
  if (const auto bound = bind(*statement, parameters); !bound) return fail("SQLite query error: {}", bound.error());
  int status = 0;
  while ((status = sqlite3_step(*statement)) == SQLITE_ROW) take(SqlRow(*statement));
  // Rows read before the error have already gone to take, so a caller must drop what it gathered
  // when this fails.
  if (status != SQLITE_DONE) return failed(fmt::format("SQLite row error: {}", last_error()));
  return {};
}

Result<std::vector<std::string>> Connection::query_texts(std::string_view sql, const SqlCells& parameters) {
  std::vector<std::string> texts;
  TRY(query_rows(sql, parameters, [&](const SqlRow& row) { texts.push_back(row.cell_text(0)); }));
  return texts;
}

Result<bool> Connection::has_rows(std::string_view sql, const SqlCells& parameters) {
  return !TRY(query_texts(sql, parameters)).empty();
}

int Connection::changed_rows() const {
  return sqlite3_changes(handle_.get());
}

// Makes the work happen wholly or not at all, and may be called within itself. The outermost call
// opens a real transaction, inner ones a savepoint, so a failed inner step can be undone while the
// outer work goes on.
Result<void> Connection::atomically(const std::function<Result<void>()>& work) {
  const bool nested = in_transaction();
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not halfway through the work.
  TRY(nested ? exec_sql("SAVEPOINT step") : exec_batch("BEGIN IMMEDIATE;"));
  if (!nested) ended_by_.clear();
  ++depth_;
  bool done = false;
  const AtScopeExit leave{[&] {
    --depth_;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it is released as well. If
    // SQLite has already ended the transaction this fails, which is ignored.
    if (!done) ignore(exec_batch(nested ? "ROLLBACK TO step; RELEASE step;" : "ROLLBACK;"));
  }};
  TRY(work());
  // The first real cause, not that there is nothing left to commit.
  if (transaction_ended_by_sqlite()) return ended_transaction();
  TRY(nested ? exec_sql("RELEASE step") : exec_batch("COMMIT;"));
  // Reached only after the commit or release succeeded; a failed COMMIT is still rolled back.
  done = true;
  return {};
}

Connection::Health Connection::quick_check() {
  const auto findings = query_texts("PRAGMA quick_check;");
  if (!findings) {
    // Only these two codes speak of the content. A locked or unreadable file says nothing about
    // damage.
    return last_error_code_ == SQLITE_CORRUPT || last_error_code_ == SQLITE_NOTADB ? Health::Damaged : Health::Unknown;
  }
  if (findings->empty()) return Health::Unknown;
  // A sound database gives the single row "ok"; otherwise the rows describe problems.
  return equals_ignoring_ascii_case(findings->front(), "ok") ? Health::Sound : Health::Damaged;
}

}  // namespace orvane
