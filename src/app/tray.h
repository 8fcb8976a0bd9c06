/*
 * Declares the creation of the tray icon, whose click handler keeps a reference to app.
 */
#pragma once

#include "commands/app.h"

namespace orvane {

Result<void> create_tray_icon(App& app);

}  // namespace orvane
