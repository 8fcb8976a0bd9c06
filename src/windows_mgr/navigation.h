#pragma once

#include <string>

// Which addresses a window may go to.
namespace orvane {

bool is_app_navigation_allowed(const std::string& address);
bool is_keep_navigation_allowed(const std::string& address);

}  // namespace orvane
