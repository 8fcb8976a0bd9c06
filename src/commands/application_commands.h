#pragma once

#include "commands/app.h"

namespace orvane {

// The one way out, also for a log-off. On the event-loop thread.
void quit_app(App& app);

}  // namespace orvane
