#pragma once

#include "commands/app.h"

namespace orvane {

// Serves the global Ctrl+Alt shortcuts for the life of the process.
void hotkey_thread(App& app);

}  // namespace orvane
