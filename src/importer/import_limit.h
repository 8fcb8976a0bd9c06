#pragma once

#include <cstddef>

namespace orvane {

// For every text or file that is imported.
inline constexpr std::size_t most_import_bytes = 25 * 1024 * 1024;

}  // namespace orvane
