#include "live_wallpaper/still_rotation.h"

#include <algorithm>

#include "base/text.h"
#include "db/database.h"
#include "json/value.h"
#include "live_wallpaper/config.h"
#include "live_wallpaper/still_images.h"
#include "settings/settings.h"

namespace orvane {
namespace {

std::chrono::minutes rotation_interval(const json::Value& settings) {
  constexpr std::uint64_t one_week = 10'080;
  // Every count that is not negative, also one beyond the signed range: that is a week, as any long count is.
  const json::Value& stored = json::member(settings, "wallpaper_interval_min");
  if (!stored.is_number_unsigned() && (!stored.is_number_integer() || stored.get<std::int64_t>() < 0)) {
    return std::chrono::minutes(30);
  }
  return std::chrono::minutes(std::clamp<std::uint64_t>(stored.get<std::uint64_t>(), 1, one_week));
}

}  // namespace

Result<std::string> StillRotation::next_desktop_wallpaper(const std::string& folder, bool use_spotlight) {
  const bool from_spotlight = (use_spotlight && supports_spotlight()) || is_blank(folder);
  return set_next_of(from_spotlight ? spotlight_images() : list_folder_images(path_from_text(folder)));
}

void StillRotation::tick(Tick now) {
  const json::Value settings = load_settings(db_);
  if (json::bool_member(settings, "wallpaper_auto_change") != true) return;
  if (load_live_wallpaper_config(db_).enabled || now - last_change_ < rotation_interval(settings)) return;
  last_change_ = now;

  const bool from_spotlight = json::bool_member(settings, "wallpaper_use_spotlight") == true && supports_spotlight();
  const Path folder = path_from_text(json::text_member(settings, "wallpaper_folder").value_or(""));
  ignore(set_next_of(from_spotlight ? spotlight_images() : list_folder_images(folder)));
}

std::vector<Path> StillRotation::spotlight_images() {
  const auto packages = wallpaper_desktop_.app_packages_folder();
  if (!packages || !supports_spotlight()) return {};
  return collect_spotlight_images(*packages, db_.data_dir() / "spotlight_cache");
}

Result<std::string> StillRotation::set_next_of(const std::vector<Path>& images) {
  if (images.empty()) {
    return fail(
        "Không tìm thấy ảnh hợp lệ. Hãy chọn thư mục ảnh nền trên máy (trên Windows 7 không có kho Windows "
        "Spotlight).");
  }
  const auto index = TRY(next_index_.lock());
  const Path& image = images[*index % images.size()];
  *index = (*index + 1) % images.size();
  TRY(wallpaper_desktop_.set_desktop_wallpaper(image));
  return path_text(image);
}

}  // namespace orvane
