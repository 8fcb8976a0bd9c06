#pragma once

#include "base/guarded.h"
#include "base/text.h"
#include "db/schema.h"
#include "platform/crypto.h"

// What the source files of Database share.
namespace orvane {

struct Store : Connection {
  // Paths that lost an attachment row in the open transaction. Their files are looked at once it has been committed.
  std::vector<std::string> detached_paths;
  // The open transaction has locked a note, whose clear text is wiped from the files once it has been committed.
  bool locked_a_note = false;
};

// The lock is re-entrant, so that a transaction can call the ordinary operations.
class SharedConnection : public Guarded<Store, std::recursive_mutex> {
 public:
  using Guarded::Guarded;

  // Operations of one statement.
  Result<void> exec_sql(std::string_view sql, const SqlCells& parameters) {
    return TRY(lock())->exec_sql(sql, parameters);
  }
  template <typename Record>
  Result<std::vector<Record>> select(const Table<Record>& table, std::string_view clauses = {},
                                     const SqlCells& parameters = {}) {
    return table.select(*TRY(lock()), clauses, parameters);
  }
  template <typename Record>
  Result<void> upsert(const Table<Record>& table, const Record& record) {
    return table.upsert(*TRY(lock()), record);
  }
  Result<void> remove(const TableLayout& table, std::string_view key) { return table.remove(*TRY(lock()), key); }
};

inline void give_id_if_blank(std::string& id) {
  if (is_blank(id)) id = new_uuid();
}

// Only a copy inside `folder` that no attachment row names, and never a link.
void delete_orphan_attachment_file(Connection& sql, const Path& folder, const std::string& path);

}  // namespace orvane
