#pragma once

#include <optional>
#include <string>
#include <string_view>

// Each system's way to make bytes readable only by the current user.
namespace orvane {

std::optional<std::string> seal_for_user(std::string_view clear);
std::optional<std::string> unseal_for_user(std::string_view sealed);

}  // namespace orvane
