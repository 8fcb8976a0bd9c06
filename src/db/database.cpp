#include "db/lost_database.h"
#include "db/recovery.h"
#include "db/seeding.h"
#include "db/store.h"
#include "platform/file_system.h"

namespace orvane {

Result<std::unique_ptr<Database>> Database::open(Path data_dir, Rect logical_work_area, const Clock& clock) {
  ignore(create_folders(data_dir));
  // Of a start that was cut short before it stored it.
  const auto unsaved = unsaved_start_notice(data_dir);
  const auto notice = TRY(recover_if_damaged(data_dir, clock));
  auto opened = TRY(Connection::open_connection(data_dir / database_file_name));
  TRY(apply_schema(opened));

  auto connection = std::make_unique<SharedConnection>(Store{std::move(opened)});
  std::unique_ptr<Database> db(new Database(std::move(data_dir), clock, std::move(connection)));
  TRY(db->transaction([&]() -> Result<void> {
    TRY(seed_and_migrate(*db, *TRY(db->connection_->lock()), logical_work_area, clock.today()));
    // This start's own tells what it found after that one.
    const auto told = notice ? notice : unsaved;
    return told ? db->add_start_notice(*told) : Result<void>();
  }));
  forget_unsaved_start_notice(db->data_dir_);
  return db;
}

Database::Database(Path data_dir, const Clock& clock, std::unique_ptr<SharedConnection> connection)
    : data_dir_(std::move(data_dir)), clock_(clock), connection_(std::move(connection)) {}

Database::~Database() = default;

Result<void> Database::transaction(const std::function<Result<void>()>& work, OrphanFiles orphans) {
  const auto sql = TRY(connection_->lock());
  const std::size_t detached_before = sql->detached_paths.size();
  const auto outcome = sql->atomically(work);
  if (!outcome || orphans == OrphanFiles::Keep) sql->detached_paths.resize(detached_before);
  if (sql->in_transaction()) return outcome;

  for (const std::string& path : std::exchange(sql->detached_paths, {})) {
    delete_orphan_attachment_file(*sql, attachments_dir(), path);
  }
  if (std::exchange(sql->locked_a_note, false) && outcome) {
    // Earlier versions of a row linger in free pages, in the gaps of used ones and in the log. Only rewriting the
    // file reaches them all; secure_delete would miss the gaps.
    ignore(sql->exec_batch("VACUUM;"));
    checkpoint_wal();
  }
  return outcome;
}

Result<std::int64_t> Database::revision() {
  const auto sql = TRY(connection_->lock());
  std::int64_t revision = 0;
  // The first counts our own writes, the second those of other connections.
  TRY(sql->query_rows("SELECT total_changes() + data_version FROM pragma_data_version", {},
                      [&](const SqlRow& row) { revision = row.cell_i64(0); }));
  return revision;
}

Result<std::optional<std::string>> Database::kv_get(std::string_view key) {
  auto values = TRY(TRY(connection_->lock())->query_texts("SELECT v FROM app_kv WHERE k = ?1", {key}));
  return values.empty() ? std::nullopt : std::optional(std::move(values.front()));
}

Result<void> Database::kv_set(std::string_view key, std::string_view value) {
  return connection_->exec_sql("INSERT INTO app_kv (k, v) VALUES (?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v",
                               {key, value});
}

Result<void> Database::kv_delete(std::string_view key) {
  return connection_->exec_sql("DELETE FROM app_kv WHERE k = ?1", {key});
}

Result<std::vector<std::string>> Database::kv_values_with_prefix(std::string_view key_prefix) {
  return TRY(connection_->lock())->query_texts("SELECT v FROM app_kv WHERE instr(k, ?1) = 1 ORDER BY k", {key_prefix});
}

Result<void> Database::write_snapshot(const Path& file) {
  // SQLite would take a relative name that begins with "file:" for a URI.
  return connection_->exec_sql("VACUUM INTO ?1", {path_text(file.is_absolute() ? file : "." / file)});
}

bool Database::passes_quick_check() {
  const auto sql = connection_->lock();
  return sql && (*sql)->quick_check() == Connection::Health::Sound;
}

void Database::checkpoint_wal() {
  if (const auto sql = connection_->lock()) ignore((*sql)->exec_batch("PRAGMA wal_checkpoint(TRUNCATE);"));
}

}  // namespace orvane
