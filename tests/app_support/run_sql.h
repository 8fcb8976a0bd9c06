#pragma once

#include "app_support/test_app.h"
#include "db/database.h"
#include "db/sql.h"

namespace orvane {

// Behind the application's back, on a second connection: for making its reads or writes fail.
inline void run_sql(TestApp& app, const std::string& sql) {
  must(must(Connection::open_connection(app.data_dir() / database_file_name)).exec_batch(sql));
}

}  // namespace orvane
