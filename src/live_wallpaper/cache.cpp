/*
 * Maps wallpaper ids to files below the data folder and to the addresses from which pages load
 * them. existing_file and save_live_wallpaper_thumb check an id before it becomes part of a file
 * name. The address builders do not, so their callers must pass an id or file that has been
 * checked already.
 */
#include "live_wallpaper/cache.h"

#include "base/base64.h"
#include "base/text.h"
#include "db/database.h"
#include "live_wallpaper/checks.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

constexpr std::string_view scheme_origin = "http://orvvideo.localhost";
// Both limits are inclusive and count the decoded bytes, not the longer base64 text.
constexpr std::size_t smallest_thumbnail = 32;
constexpr std::size_t largest_thumbnail = 2 * 1024 * 1024;

Path made_folder(Path folder) {
  // A failure is not reported here; it shows later as a file that is not found or cannot be
  // written.
  ignore(create_folders(folder));
  return folder;
}

std::optional<Path> existing_file(const Path& folder, std::string_view id, std::string_view extension) {
  const auto valid_id = validate_wallpaper_id(id);
  if (!valid_id) return std::nullopt;
  // The checked id comes back trimmed and has no dots or slashes, so the name stays inside the
  // folder.
  const Path file = folder / fmt::format("{}.{}", *valid_id, extension);
  return is_file(file) ? std::optional(file) : std::nullopt;
}

std::string_view base64_of(std::string_view data_url) {
  for (const std::string_view prefix : {"data:image/jpeg;base64,", "data:image/jpg;base64,"}) {
    if (data_url.starts_with(prefix)) return data_url.substr(prefix.size());
  }
  // Bare base64 comes through as it is, and so does a data address of another type.
  return data_url;
}

}  // namespace

Path live_wallpaper_cache_dir(const Database& db) {
  return made_folder(db.data_dir() / "live_wallpapers");
}

Path live_wallpaper_thumbs_dir(const Database& db) {
  return made_folder(live_wallpaper_cache_dir(db) / "thumbs");
}

std::optional<Path> cached_video_path(const Database& db, std::string_view id) {
  const Path folder = live_wallpaper_cache_dir(db);
  const auto mp4 = existing_file(folder, id, "mp4");
  // When both forms are cached, the mp4 wins.
  return mp4 ? mp4 : existing_file(folder, id, "webm");
}

std::vector<Path> list_cached_videos(const Database& db) {
  std::vector<Path> videos = list_folder(live_wallpaper_cache_dir(db));
  // The thumbs folder lies in this same folder, and this filter leaves it out.
  std::erase_if(videos, [](const Path& file) {
    return (file.extension() != ".mp4" && file.extension() != ".webm") || !is_file(file);
  });
  return videos;
}

std::optional<Path> thumbnail_path(const Database& db, std::string_view id) {
  return existing_file(live_wallpaper_thumbs_dir(db), id, "jpg");
}

std::string cached_video_url(const Path& file) {
  // Only the name is kept, with its extension, so the file must lie directly in the cache folder.
  return fmt::format("{}/cache/{}", scheme_origin, path_text(file.filename()));
}

std::string custom_video_url(std::string_view id) {
  return fmt::format("{}/custom/{}", scheme_origin, id);
}

std::string thumbnail_url(std::string_view id) {
  return fmt::format("{}/thumb/{}.jpg", scheme_origin, id);
}

void mark_as_downloaded(LiveWallpaperCatalogItem& item, const Path& file) {
  item.is_downloaded = true;
  item.local_path = path_text(file);
  item.stream_url = cached_video_url(file);
}

Result<std::string> save_live_wallpaper_thumb(const Database& db, std::string_view id, std::string_view data_url) {
  const std::string valid_id = TRY(validate_wallpaper_id(id));
  // Spaces around the address are trimmed first, as they would keep the prefix from matching.
  const auto jpeg = base64_decode(base64_of(trim(data_url)));
  if (!jpeg) return fail("Dữ liệu ảnh đại diện không hợp lệ.");
  // FF D8 are the bytes that open a JPEG, so a PNG labelled as image/jpeg is refused here.
  if (jpeg->size() < smallest_thumbnail || jpeg->size() > largest_thumbnail || !jpeg->starts_with("\xFF\xD8")) {
    return fail("Ảnh đại diện phải là định dạng JPEG hợp lệ (<2MB).");
  }
  // The name depends on the id alone, so a new thumbnail replaces the former one.
  const auto written = write_file_atomically(live_wallpaper_thumbs_dir(db) / (valid_id + ".jpg"), *jpeg);
  if (!written) return fail("Lỗi lưu ảnh đại diện: {}", written.error());
  return thumbnail_url(valid_id);
}

}  // namespace orvane
