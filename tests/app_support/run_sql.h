#pragma once

#include "app_support/test_app.h"
#include "support/test_database.h"

namespace orvane {

// Behind the application's back: for making its reads or writes fail.
inline void run_sql(TestApp& app, const std::string& sql) {
  run_sql(app.app().db, sql);
}

}  // namespace orvane
