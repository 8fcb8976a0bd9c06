#pragma once

#include <vector>

#include "live_wallpaper/catalog_item.h"

namespace orvane {

// Stands in for the remote catalogue whenever that cannot be had.
std::vector<LiveWallpaperCatalogItem> builtin_wallpaper_catalog();

}  // namespace orvane
