#pragma once

#include "shell/shell.h"

namespace orvane {

inline const std::string hub_label = "hub";

// The control centre. It lives as long as the process: closing it only hides it.
Result<void> create_hub_window(Shell& shell, bool visible);

// False when there is no hub.
bool show_hub(Shell& shell);
// Both bring the hub forward on a page; only the second announces the page when there is no hub.
void show_hub_section(Shell& shell, std::string_view section);
void navigate_hub(Shell& shell, std::string_view page);

}  // namespace orvane
