#pragma once

#include "commands/app.h"
#include "db/database.h"

namespace orvane {

// The application with what it owns.
struct Application {
  Application(const Services& services, Shell& shell, std::unique_ptr<Database> opened)
      : db(std::move(opened)), app{services, shell, *db} {}

  const std::unique_ptr<Database> db;
  App app;
};

// Opens the data, puts up the tray icon and the windows that were open, and lets the pages' calls in. Only a database
// that cannot be opened fails it, after an error box. On the event-loop thread, once the hub exists.
Result<std::unique_ptr<Application>> setup_app(const Services& services, Shell& shell, const Path& data_dir);

}  // namespace orvane
