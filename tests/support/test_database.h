#pragma once

#include "db/database.h"
#include "db/sql.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {

// Runs SQL over a second connection, to plant odd rows or a trigger that makes a write fail.
inline void run_sql(Database& db, const std::string& sql) {
  must(must(Connection::open_connection(db.data_dir() / database_file_name)).exec_batch(sql));
}

// A freshly seeded database in a folder of its own; a base for fixtures.
struct TestDatabase {
  TempDir data_dir;
  FakeClock clock;
  std::unique_ptr<Database> opened = must(Database::open(data_dir.path(), {0, 0, 1920, 1040}, clock));
  Database& db = *opened;
};

}  // namespace orvane
