/*
 * Defines the addresses that the build supplies as macros; the extern declarations in the header
 * make these constants visible to other sources.
 */
#include "base/addresses.h"

namespace orvane::addresses {

constexpr std::string_view update_manifest = ORVANE_UPDATE_MANIFEST;
constexpr Hosts update_hosts{ORVANE_UPDATE_HOSTS};

constexpr std::string_view wallpaper_catalog = ORVANE_WALLPAPER_CATALOG;
constexpr std::string_view wallpaper_media = ORVANE_WALLPAPER_MEDIA;
constexpr Hosts wallpaper_hosts{ORVANE_WALLPAPER_HOSTS};

constexpr std::string_view sign_in_broker = ORVANE_SIGN_IN_BROKER;

// With only two hosts given, the third element would be empty, and the build stops here.
static_assert(!update_hosts.back().empty() && !wallpaper_hosts.back().empty(), "name three hosts; one may repeat");

}  // namespace orvane::addresses
