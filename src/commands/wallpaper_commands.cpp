/*
 * Exposes live wallpapers, their catalogue and the rotation of still pictures as commands. Playing
 * a catalogue video goes from its id to a catalogue item, then to an item made available by the
 * downloader, and last to the player. Most handlers hand their arguments straight to one of these
 * parts, and the table at the end pairs them with command names and error texts.
 */
#include "commands/command.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/catalog.h"
#include "live_wallpaper/custom_videos.h"

namespace orvane {
namespace {

using Status = Result<LiveWallpaperStatus>;
using Item = LiveWallpaperCatalogItem;

LiveWallpaperStatus get_live_wallpaper_status(App& app) {
  return app.live_wallpaper.status();
}

std::vector<Item> get_live_wallpaper_catalog(App& app) {
  return load_wallpaper_catalog(app.db, app.http);
}

// Makes the video available without playing it. The id is looked up first, so an unknown one fails
// before the downloader is asked for anything.
Result<Item> download_live_wallpaper(App& app, const std::string& id) {
  const auto item = find_catalog_item_by_id(app.db, app.http, id);
  if (!item) return fail("Không tìm thấy video nền động trong danh mục.");
  return app.video_downloads.make_available(*item);
}

Status apply_live_wallpaper(App& app, const std::string& id) {
  const auto item = find_catalog_item_by_id(app.db, app.http, id);
  if (!item) return fail("Không tìm thấy hình nền động được chọn.");
  // Play from the item that make_available returns, not from the catalogue's: its local_path is
  // the one that belongs to the video just made available. A failure here returns before play is
  // called, so the player is not touched.
  const Item video = TRY(app.video_downloads.make_available(*item));
  return app.live_wallpaper.play({video.id, video.title, video.local_path, video.stream_url});
}

Result<std::optional<Item>> pick_local_video_wallpaper(App& app) {
  const auto path = app.desktop.pick_single_file_dialog("Chọn tệp video làm hình nền động — Orvane Pro");
  // Closing the dialog without a choice is a success with no item, which the caller can tell from
  // a failed import.
  if (!path) return std::nullopt;
  // TRY unwraps the item, so that it can be wrapped again as the optional this command answers
  // with.
  return TRY(add_custom_wallpaper(app.db, *path));
}

// Goes out as add_dropped_live_wallpapers, the name of the function it calls.
Result<std::vector<Item>> add_dropped_videos(App& app, const std::vector<std::string>& paths) {
  return add_dropped_live_wallpapers(app.db, paths);
}

Result<std::string> save_thumbnail(App& app, const std::string& id, const std::string& data_url) {
  return save_live_wallpaper_thumb(app.db, id, data_url);
}

Status next_live_wallpaper(App& app) {
  return app.live_wallpaper.switch_to_next();
}

// An absent value is passed on as it is and not turned into false here, so set_paused can tell "no
// wish given" from "resume".
Status toggle_live_wallpaper_pause(App& app, std::optional<bool> paused) {
  return app.live_wallpaper.set_paused(paused);
}

Status update_live_wallpaper_config(App& app, const LiveWallpaperConfig& config) {
  return app.live_wallpaper.update_config(config);
}

Status delete_live_wallpaper_cache(App& app, const std::string& id) {
  return app.live_wallpaper.delete_video(id);
}

Status stop_live_wallpaper(App& app) {
  return app.live_wallpaper.stop();
}

// Belongs to the still pictures: it goes to still_rotation and leaves the live wallpaper player
// alone.
Result<std::string> next_desktop_wallpaper(App& app, const std::string& folder, bool use_spotlight) {
  return app.still_rotation.next_desktop_wallpaper(folder, use_spotlight);
}

}  // namespace

Commands wallpaper_commands() {
  // The rows have static storage, so they outlive this call. The names after each command must
  // keep the order of the handler's parameters. The error texts end in a colon and a space, ready
  // for a cause to follow.
  static constexpr Command rows[] = {
      sync_command<get_live_wallpaper_status>("get_live_wallpaper_status"),
      async_command<get_live_wallpaper_catalog>("get_live_wallpaper_catalog")
          .failing_with("Lỗi tải danh mục hình nền động: "),
      async_command<download_live_wallpaper>("download_live_wallpaper", "id").failing_with("Lỗi tải video nền động: "),
      async_command<apply_live_wallpaper>("apply_live_wallpaper", "id").failing_with("Lỗi chuẩn bị video nền động: "),
      async_command<pick_local_video_wallpaper>("pick_local_video_wallpaper")
          .failing_with("Lỗi hộp thoại chọn video: "),
      sync_command<add_dropped_videos>("add_dropped_live_wallpapers", "paths"),
      sync_command<save_thumbnail>("save_live_wallpaper_thumb", "id", "dataUrl"),
      async_command<next_live_wallpaper>("next_live_wallpaper"),
      async_command<toggle_live_wallpaper_pause>("toggle_live_wallpaper_pause", "paused"),
      async_command<update_live_wallpaper_config>("update_live_wallpaper_config", "config"),
      async_command<delete_live_wallpaper_cache>("delete_live_wallpaper_cache", "id"),
      async_command<stop_live_wallpaper>("stop_live_wallpaper"),
      async_command<next_desktop_wallpaper>("next_desktop_wallpaper", "folder", "useSpotlight")
          .failing_with("Lỗi tác vụ đổi hình nền: "),
  };
  return rows;
}

}  // namespace orvane
