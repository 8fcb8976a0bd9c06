#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "live_wallpaper/catalog_item.h"

// The user's own videos. The list only points at their files, which are never copied or deleted.
namespace orvane {

class Database;

struct CustomWallpaperEntry {
  std::string id;
  std::string title;
  std::string subtitle;
  std::string file_path;
  std::uint64_t size_bytes = 0;
  std::string badge;
};

template <>
inline constexpr auto json::form<CustomWallpaperEntry> = json::record(
    "CustomWallpaperEntry", json::field<&CustomWallpaperEntry::id>("id"),
    json::field<&CustomWallpaperEntry::title>("title"), json::field<&CustomWallpaperEntry::subtitle>("subtitle"),
    json::field<&CustomWallpaperEntry::file_path>("file_path"),
    json::field<&CustomWallpaperEntry::size_bytes>("size_bytes"), json::field<&CustomWallpaperEntry::badge>("badge"));

// Empty when the stored list cannot be read.
std::vector<CustomWallpaperEntry> load_custom_wallpapers(Database& db);
std::optional<CustomWallpaperEntry> find_custom_wallpaper_by_id(Database& db, std::string_view id);
// Those whose file is there, with their thumbnails.
std::vector<LiveWallpaperCatalogItem> list_custom_wallpaper_items(Database& db);

// A file that was added before gives its existing entry.
Result<LiveWallpaperCatalogItem> add_custom_wallpaper(Database& db, std::string_view path);
// Skips what is not a video, and fails when that leaves nothing.
Result<std::vector<LiveWallpaperCatalogItem>> add_dropped_live_wallpapers(Database& db,
                                                                          const std::vector<std::string>& paths);

// Forgets one of the user's videos, or deletes a downloaded one; either way with its thumbnail.
Result<void> delete_cached_wallpaper(Database& db, std::string_view id);

}  // namespace orvane
