#pragma once

#include "db/database.h"

namespace orvane {

class Connection;

// Fills the tables that are empty and makes the one-time changes that are still due, inside the caller's transaction.
Result<void> seed_and_migrate(Database& db, Connection& sql, Rect logical_work_area, Date today);

}  // namespace orvane
