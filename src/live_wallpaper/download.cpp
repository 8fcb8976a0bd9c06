#include "live_wallpaper/download.h"

#include <thread>

#include "base/text.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/checks.h"
#include "live_wallpaper/incoming_video.h"
#include "shell/shell.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

constexpr auto download_timeout = 240s;
// A cached file up to this size is fetched again.
constexpr std::uint64_t largest_stub = 10'000;

bool is_cached(const Path& file, std::uint64_t expected_size) {
  const std::uint64_t size = size_of_file(file).value_or(0);
  return size > largest_stub && (expected_size == 0 || expected_size == size);
}

// A virus scanner may hold a new file for a moment, or for so long that only a copy can be renamed.
Result<void> store_video(const Path& finished, const Path& target) {
  Result<void> moved;
  for (int attempt = 0; attempt < 3; ++attempt) {
    moved = move_into_place(finished, target);
    if (moved) return {};
    std::this_thread::sleep_for(60ms);
  }
  const auto copied = copy_file_atomically(finished, target);
  if (!copied) return fail("Không thể hoàn tất lưu tệp video nền ({}; {})", moved.error(), copied.error());
  return {};
}

// Tells our own refusals from the failures of the connection, and those by whether the server had answered.
Result<void> receive(HttpTransport& http, const std::string& url, IncomingVideo& video) {
  bool answered = false;
  Result<void> taken;
  const HttpSink sink{.begin =
                          [&](const HttpResponse& head) {
                            answered = true;
                            return taken = video.begin(head);
                          },
                      .append = [&](std::string_view piece) { return taken = video.append(piece); }};
  const auto exchanged = wallpaper_http_get(http, url, download_timeout, sink);
  if (exchanged || !taken) return taken;
  if (answered) return fail("Mất kết nối trong khi tải video: {}", exchanged.error());
  return fail("Không thể tải video nền động từ máy chủ: {}", exchanged.error());
}

}  // namespace

// The sole right to an id's files, for as long as the object lives.
class VideoDownloads::Turn {
 public:
  // Without case, since Windows compares file names so.
  Turn(VideoDownloads& owner, std::string_view id) : owner_(owner), id_(ascii_lower(id)) {
    std::unique_lock held(owner_.mutex_);
    owner_.turn_ended_.wait(held, [this] { return owner_.under_way_.insert(id_).second; });
  }
  Turn(const Turn&) = delete;
  ~Turn() {
    const std::lock_guard held(owner_.mutex_);
    owner_.under_way_.erase(id_);
    owner_.turn_ended_.notify_all();
  }

 private:
  VideoDownloads& owner_;
  std::string id_;
};

Result<LiveWallpaperCatalogItem> VideoDownloads::make_available(LiveWallpaperCatalogItem item) {
  if (!item.is_downloaded) {
    const Path file = TRY(download_catalog_video(item));
    mark_as_downloaded(item, file);
  }
  return item;
}

Result<Path> VideoDownloads::download_catalog_video(const LiveWallpaperCatalogItem& item) {
  const std::string id = TRY(validate_wallpaper_id(item.id));
  const std::string url = TRY(validate_wallpaper_url(item.video_url));
  const Path target = live_wallpaper_cache_dir(db_) / (id + (ascii_lower(url).ends_with(".webm") ? ".webm" : ".mp4"));

  const Turn turn(*this, id);
  if (is_cached(target, item.size_bytes)) return target;

  const Path temporary = Path(target).concat(".tmp");
  IncomingVideo video(temporary, {.id = id, .total_bytes = item.size_bytes},
                      [this](const auto& progress) { shell_.broadcast("live-wallpaper-download-progress", progress); });
  TRY(receive(http_, url, video));
  TRY(video.finish(trim(item.sha256)));
  TRY(store_video(temporary, target));
  return target;
}

}  // namespace orvane
