#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "live_wallpaper/catalog_item.h"

namespace orvane {

class Database;
class HttpTransport;

// The remote catalogue, or the built-in one when that cannot be had, followed by the user's own videos.
// Both may wait eight seconds for the server.
std::vector<LiveWallpaperCatalogItem> load_wallpaper_catalog(Database& db, HttpTransport& http);
std::optional<LiveWallpaperCatalogItem> find_catalog_item_by_id(Database& db, HttpTransport& http, std::string_view id);

}  // namespace orvane
