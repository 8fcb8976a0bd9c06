#pragma once

#include <unordered_map>

#include "db/store.h"

namespace orvane {

// A table whose records own attachment rows in a second one: events and notes.
template <typename Owner, typename Attachment>
struct OwnerTable {
  const Table<Owner>& owners;
  const Table<Attachment>& attachments;
  std::string Attachment::*owner_id;
  // Selects the attachment rows of the owner ?1.
  std::string_view where_owned;

  Result<std::vector<Owner>> list(Connection& sql, std::string_view order = {}) const {
    auto records = TRY(owners.select(sql, order));
    std::unordered_map<std::string, std::vector<Attachment>> by_owner;
    for (Attachment& attachment : TRY(attachments.select(sql))) by_owner[attachment.*owner_id].push_back(attachment);
    for (Owner& record : records) {
      if (auto own = by_owner.extract(record.id)) record.attachments = std::move(own.mapped());
    }
    return records;
  }

  // For a condition that few records meet.
  Result<std::vector<Owner>> find_all(Connection& sql, std::string_view where, std::string_view value) const {
    auto records = TRY(owners.select(sql, where, {value}));
    for (Owner& record : records) record.attachments = TRY(attachments_of(sql, record.id));
    return records;
  }

  Result<std::optional<Owner>> find(Connection& sql, std::string_view id) const {
    auto records = TRY(find_all(sql, "WHERE id = ?1", id));
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
  }

  // Fills in the attachments' ids and owner.
  Result<void> save(Database& db, Store& sql, Owner& record) const {
    // One statement is atomic by itself, and a savepoint for each would slow an import down.
    if (record.attachments.empty() && TRY(attachments_of(sql, record.id)).empty()) return owners.upsert(sql, record);

    for (Attachment& attachment : record.attachments) {
      if (attachment.id.empty()) attachment.id = new_uuid();
      attachment.*owner_id = record.id;
    }
    return db.transaction([&]() -> Result<void> {
      TRY(owners.upsert(sql, record));
      TRY(detach_all(sql, record.id));
      return attachments.insert_all(sql, record.attachments);
    });
  }

  // Inside a transaction.
  Result<void> remove(Store& sql, std::string_view id) const {
    TRY(detach_all(sql, id));
    return owners.remove(sql, id);
  }

  Result<std::vector<Attachment>> attachments_of(Connection& sql, std::string_view id) const {
    return attachments.select(sql, where_owned, {id});
  }

  Result<void> detach_all(Store& sql, std::string_view id) const {
    for (const Attachment& attachment : TRY(attachments_of(sql, id))) {
      TRY(attachments.remove(sql, attachment.id));
      sql.detached_paths.push_back(attachment.file_path);
    }
    return {};
  }
};

}  // namespace orvane
