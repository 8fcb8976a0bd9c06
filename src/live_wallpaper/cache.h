#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "live_wallpaper/catalog_item.h"

// Where downloaded videos and thumbnails lie, and the addresses under which the pages reach them.
namespace orvane {

class Database;

// Both make the folder when it is missing.
Path live_wallpaper_cache_dir(const Database& db);
Path live_wallpaper_thumbs_dir(const Database& db);

std::optional<Path> cached_video_path(const Database& db, std::string_view id);
std::vector<Path> list_cached_videos(const Database& db);
// Nothing unless the id is valid and has a thumbnail.
std::optional<Path> thumbnail_path(const Database& db, std::string_view id);

std::string cached_video_url(const Path& file);
std::string custom_video_url(std::string_view id);
std::string thumbnail_url(std::string_view id);

void mark_as_downloaded(LiveWallpaperCatalogItem& item, const Path& file);

// Takes a JPEG as a data address or as bare base64, and answers where the pages find it.
Result<std::string> save_live_wallpaper_thumb(const Database& db, std::string_view id, std::string_view data_url);

}  // namespace orvane
