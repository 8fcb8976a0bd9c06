/*
 * Stores what synchronisation needs to remember: accounts with their tokens, Google tasks,
 * tombstones of deleted events, and a map of deleted ids with their times. Tokens are converted to
 * their stored form before a write and back after a read, so callers never handle the stored form.
 * Steps that must succeed together run in a transaction, and one such method may call another, as
 * removing an account does with its tasks.
 */
#include "db/store.h"
#include "db/stored_secret.h"
#include "json/json.h"

namespace orvane {
namespace {

constexpr std::string_view drive_deleted_ids_key = "drive_deleted_ids";

// Works on its own copy, so the caller's tokens stay as they were. If either conversion fails,
// nothing has been written yet.
Result<SyncAccount> with_protected_tokens(SyncAccount account) {
  account.access_token = TRY(stored_form_of_secret(account.access_token));
  account.refresh_token = TRY(stored_form_of_secret(account.refresh_token));
  return account;
}

}  // namespace

Result<std::vector<SyncAccount>> Database::list_sync_accounts() {
  auto accounts = TRY(connection_->select(tables::sync_accounts));
  for (SyncAccount& account : accounts) {
    account.access_token = unprotect_secret_text(account.access_token);
    account.refresh_token = unprotect_secret_text(account.refresh_token);
  }
  return accounts;
}

Result<SyncAccount> Database::save_sync_account(SyncAccount account) {
  give_id_if_blank(account.id);
  const SyncAccount stored = TRY(with_protected_tokens(account));
  TRY(connection_->upsert(tables::sync_accounts, stored));
  // The caller gets the account with its new id and its own tokens, not the stored form.
  return account;
}

Result<void> Database::update_sync_account_tokens(const SyncAccount& account) {
  const SyncAccount stored = TRY(with_protected_tokens(account));
  return connection_->exec_sql(
      "UPDATE sync_accounts SET access_token = ?2, refresh_token = ?3, expires_at = ?4 WHERE id = ?1",
      {stored.id, stored.access_token, stored.refresh_token, stored.expires_at});
}

// Leaves the token columns alone, so progress saved from an older copy of the account cannot undo
// a token refresh.
Result<void> Database::update_sync_account_progress(const SyncAccount& account) {
  return connection_->exec_sql("UPDATE sync_accounts SET sync_token = ?2, last_sync_at = ?3 WHERE id = ?1",
                               {account.id, account.sync_token, account.last_sync_at});
}

Result<void> Database::delete_sync_account(std::string_view id) {
  return transaction([&]() -> Result<void> {
    // An empty list only deletes, which clears the account's tasks before its row goes.
    TRY(replace_google_tasks(id, {}));
    return connection_->remove(tables::sync_accounts, id);
  });
}

Result<std::vector<GoogleTaskItem>> Database::list_google_tasks() {
  // An empty text sorts before any date, hence the second CASE: open tasks with a date come first,
  // then open ones without, then the completed.
  return connection_->select(tables::google_tasks,
                             "ORDER BY CASE WHEN status='completed' THEN 1 ELSE 0 END, "
                             "CASE WHEN due_date='' THEN 1 ELSE 0 END, due_date ASC, updated_at DESC");
}

Result<GoogleTaskItem> Database::save_google_task(GoogleTaskItem task) {
  TRY(connection_->upsert(tables::google_tasks, task));
  return task;
}

Result<void> Database::delete_google_task(std::string_view id) {
  return connection_->remove(tables::google_tasks, id);
}

Result<void> Database::replace_google_tasks(std::string_view account_id, const std::vector<GoogleTaskItem>& tasks) {
  return transaction([&]() -> Result<void> {
    const auto sql = TRY(connection_->lock());
    // Deletes by the given account, while each inserted row carries its own account_id, so the two
    // must agree.
    TRY(sql->exec_sql("DELETE FROM google_tasks WHERE account_id = ?1", {account_id}));
    return tables::google_tasks.insert_all(*sql, tasks);
  });
}

Result<std::vector<EventTombstone>> Database::list_event_tombstones() {
  const auto sql = TRY(connection_->lock());
  std::vector<EventTombstone> tombstones;
  // The cell numbers follow the order of the SELECT list below.
  const auto take = [&](const SqlRow& row) { tombstones.push_back({row.cell_text(0), row.cell_text(1)}); };
  TRY(sql->query_rows("SELECT google_event_id, calendar_id FROM google_event_tombstones ORDER BY deleted_at ASC", {},
                      take));
  return tombstones;
}

// Deleting the same event again renews its one row instead of failing on the key.
Result<void> Database::add_event_tombstone(std::string_view google_event_id, std::string_view calendar_id) {
  return connection_->exec_sql(
      "INSERT INTO google_event_tombstones (google_event_id, calendar_id, deleted_at) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(google_event_id) DO UPDATE SET calendar_id=excluded.calendar_id, deleted_at=excluded.deleted_at",
      {google_event_id, is_blank(calendar_id) ? "primary" : trim(calendar_id), clock_.timestamp()});
}

Result<void> Database::delete_event_tombstone(std::string_view google_event_id) {
  return connection_->exec_sql("DELETE FROM google_event_tombstones WHERE google_event_id = ?1", {google_event_id});
}

Result<DriveDeletedIds> Database::load_drive_deleted_ids() {
  const auto text = TRY(kv_get(drive_deleted_ids_key));
  // Text that cannot be parsed counts as no deleted ids; only a failed read is an error.
  return json::from_text<DriveDeletedIds>(text.value_or("")).value_or(DriveDeletedIds());
}

Result<void> Database::store_drive_deleted_ids(const DriveDeletedIds& ids) {
  return kv_set(drive_deleted_ids_key, json::to_text(ids));
}

// Inside a transaction.
Result<void> Database::record_drive_deleted_id(std::string_view id) {
  if (is_blank(id)) return {};
  // The whole map is read, changed and written back, so a write in between would be lost without
  // the transaction.
  auto ids = TRY(load_drive_deleted_ids());
  ids[std::string(id)] = clock_.timestamp();
  return store_drive_deleted_ids(ids);
}

}  // namespace orvane
