#include "shell/bundle_type.h"

namespace orvane {

// The packaging step rewrites these 27 bytes in the finished file, so the compiler must not fold them.
static volatile const char installer_marker[] = "ORVANE_INSTALLER_KIND=____;";

std::optional<std::string> bundle_type() {
  constexpr std::size_t kind_at = 22, kind_size = 4;
  std::string kind;
  for (std::size_t at = kind_at; at < kind_at + kind_size; ++at) kind += installer_marker[at];
  if (kind.starts_with('_')) return std::nullopt;
  return kind;
}

}  // namespace orvane
