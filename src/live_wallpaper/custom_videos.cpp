/*
 * Keeps the list of the user's own videos as one JSON text, so a change loads the whole list,
 * edits it and writes it back. Both steps share a transaction, or two changes at once could lose
 * one of them. Listing passes over an entry whose file is missing but leaves it stored, so a video
 * on an unplugged drive comes back with the drive. Deletion serves two kinds of video: an id in
 * this list loses only its entry, while another id is looked up in the cache and its file removed.
 */
#include "live_wallpaper/custom_videos.h"

#include <algorithm>

#include "base/text.h"
#include "db/database.h"
#include "json/json.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/checks.h"
#include "platform/crypto.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

using Entries = std::vector<CustomWallpaperEntry>;

constexpr std::string_view list_key = "live_wallpaper_custom";
constexpr std::string_view video_extensions[] = {".mp4", ".webm", ".mkv", ".mov", ".m4v"};

Result<void> save_custom_wallpapers(Database& db, const Entries& entries) {
  return db.kv_set(list_key, json::to_text(entries));
}

// The id is random and not taken from the name, so two files called clip.mp4 in different folders
// stay apart. Six bytes give twelve hex digits after the prefix.
CustomWallpaperEntry new_entry(std::string_view path) {
  const Path file = path_from_text(path);
  return {.id = "custom_" + to_hex(random_bytes(6)),
          .title = path_text(file.stem()),
          .subtitle = fmt::format("Tệp cục bộ ({})", path_text(file.filename())),
          .file_path = std::string(path),
          .size_bytes = size_of_file(file).value_or(0),
          .badge = "Video của tôi"};
}

// The size is read afresh because the file may have changed since it was added; the stored one
// serves when that fails. Marking the item as downloaded makes VideoDownloads::make_available hand
// it back without a request.
LiveWallpaperCatalogItem item_of(const CustomWallpaperEntry& entry) {
  return {.id = entry.id,
          .title = entry.title,
          .subtitle = entry.subtitle,
          .category = "custom",
          .resolution = "Local Video",
          .fps = 30,
          .size_bytes = size_of_file(path_from_text(entry.file_path)).value_or(entry.size_bytes),
          .badge = entry.badge,
          .is_custom = true,
          .is_downloaded = true,
          .local_path = entry.file_path,
          .stream_url = custom_video_url(entry.id)};
}

}  // namespace

Entries load_custom_wallpapers(Database& db) {
  return json::from_text<Entries>(db.kv_get(list_key).value_or(std::nullopt).value_or("")).value_or(Entries());
}

std::optional<CustomWallpaperEntry> find_custom_wallpaper_by_id(Database& db, std::string_view id) {
  for (const CustomWallpaperEntry& entry : load_custom_wallpapers(db)) {
    if (entry.id == id) return entry;
  }
  return std::nullopt;
}

std::vector<LiveWallpaperCatalogItem> list_custom_wallpaper_items(Database& db) {
  std::vector<LiveWallpaperCatalogItem> items;
  for (const CustomWallpaperEntry& entry : load_custom_wallpapers(db)) {
    if (!is_file(path_from_text(entry.file_path))) continue;
    items.push_back(item_of(entry));
    if (thumbnail_path(db, entry.id)) items.back().thumb_url = thumbnail_url(entry.id);
  }
  return items;
}

Result<LiveWallpaperCatalogItem> add_custom_wallpaper(Database& db, std::string_view path) {
  // Trimmed first, so that the check, the stored path and the search for duplicates all use the
  // same text.
  path = trim(path);
  const Path file = path_from_text(path);
  if (!is_file(file)) return fail("Không tìm thấy tệp video đã chọn.");
  // The extension comes with its dot, hence the dots in the list. It is lowered first, so CLIP.MP4
  // passes.
  if (std::ranges::count(video_extensions, ascii_lower(path_text(file.extension()))) == 0) {
    return fail("Chỉ hỗ trợ các định dạng video: .mp4, .webm, .mkv, .mov, .m4v.");
  }

  CustomWallpaperEntry entry = new_entry(path);
  TRY(db.transaction([&]() -> Result<void> {
    Entries entries = load_custom_wallpapers(db);
    // Paths that differ only in the case of ASCII letters count as one file: C:\Clips\a.mp4 and
    // c:\clips\A.MP4 share an entry.
    const auto known = std::ranges::find_if(
        entries, [&](const CustomWallpaperEntry& other) { return equals_ignoring_ascii_case(other.file_path, path); });
    if (known != entries.end()) {
      // Replaces the prepared entry, so the caller gets the id that is already stored and nothing
      // is written.
      entry = *known;
      return {};
    }
    entries.push_back(entry);
    return save_custom_wallpapers(db, entries);
  }));
  return item_of(entry);
}

Result<std::vector<LiveWallpaperCatalogItem>> add_dropped_live_wallpapers(Database& db,
                                                                          const std::vector<std::string>& paths) {
  std::vector<LiveWallpaperCatalogItem> items;
  for (const std::string& path : paths) {
    // The reason for a refusal is dropped: two videos and a text file give two items and no error.
    if (auto item = add_custom_wallpaper(db, path)) items.push_back(std::move(*item));
  }
  if (items.empty()) return fail("Không tìm thấy tệp video hợp lệ (.mp4, .webm, .mkv, .mov, .m4v).");
  return items;
}

Result<void> delete_cached_wallpaper(Database& db, std::string_view id) {
  const std::string valid_id = TRY(validate_wallpaper_id(id));
  // A thumbnail that cannot be removed does not stop the deletion.
  if (const auto thumbnail = thumbnail_path(db, valid_id)) ignore(remove_file(*thumbnail));

  if (find_custom_wallpaper_by_id(db, valid_id)) {
    return db.transaction([&] {
      // Loaded again inside the transaction, since the list may have changed after the search
      // above.
      Entries entries = load_custom_wallpapers(db);
      std::erase_if(entries, [&](const CustomWallpaperEntry& entry) { return entry.id == valid_id; });
      return save_custom_wallpapers(db, entries);
    });
  }
  const auto video = cached_video_path(db, valid_id);
  // Nothing in the cache counts as success, so deleting twice does no harm.
  if (!video) return {};
  const auto removed = remove_file(*video);
  if (!removed) return fail("Không thể xóa video đã tải về: {}", removed.error());
  return {};
}

}  // namespace orvane
