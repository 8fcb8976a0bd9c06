#pragma once

#include "commands/app.h"

namespace orvane {

// Headless leaves out the threads that watch the user's keyboard and desktop.
enum class Session { Desktop, Headless };

// Nobody joins them: they end with the process, which never destroys the application.
Result<void> start_background_threads(App& app, Session session);

}  // namespace orvane
