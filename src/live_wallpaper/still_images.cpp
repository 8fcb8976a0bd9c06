#include "live_wallpaper/still_images.h"

#include <algorithm>

#include "base/text.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

constexpr std::string_view image_extensions[] = {".jpg", ".jpeg", ".png", ".bmp", ".webp"};
constexpr std::string_view spotlight_package = "Microsoft.Windows.ContentDeliveryManager_";
constexpr std::uint64_t smallest_spotlight_picture = 150'000;

// Empty unless the asset is a JPEG large enough to be a wallpaper.
std::string spotlight_picture(const Path& asset) {
  if (is_link(asset) || size_of_file(asset).value_or(0) < smallest_spotlight_picture) return {};
  std::string bytes = read_file(asset).value_or("");
  return bytes.starts_with("\xFF\xD8\xFF") ? bytes : std::string();
}

}  // namespace

std::vector<Path> list_folder_images(const Path& folder) {
  std::vector<Path> images = list_folder(folder);
  std::erase_if(images, [](const Path& file) {
    return std::ranges::count(image_extensions, ascii_lower(path_text(file.extension()))) == 0 || !is_file(file);
  });
  return images;
}

std::vector<Path> collect_spotlight_images(const Path& packages_folder, const Path& destination) {
  std::vector<Path> copies;
  for (const Path& package : list_folder(packages_folder)) {
    if (!path_text(package.filename()).starts_with(spotlight_package)) continue;
    ignore(create_folders(destination));
    for (const Path& asset : list_folder(package / "LocalState" / "Assets")) {
      const std::string picture = spotlight_picture(asset);
      if (picture.empty()) continue;
      const Path copy = destination / asset.filename().concat(".jpg");
      if (path_exists(copy) || write_file_atomically(copy, picture)) copies.push_back(copy);
    }
  }
  return copies;
}

}  // namespace orvane
