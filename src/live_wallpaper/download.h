#pragma once

#include <condition_variable>
#include <mutex>
#include <set>

#include "base/files.h"
#include "live_wallpaper/catalog_item.h"

namespace orvane {

class Database;
class HttpTransport;
class Shell;

// Brings catalogue videos into the cache. Safe from any thread; a second download of an id waits for the first.
class VideoDownloads {
 public:
  VideoDownloads(Database& db, HttpTransport& http, Shell& shell) : db_(db), http_(http), shell_(shell) {}

  // Answers the item as it is once its video is on this computer. Only a whole, checked video gets its final name,
  // and a failure leaves nothing behind.
  Result<LiveWallpaperCatalogItem> make_available(LiveWallpaperCatalogItem item);

 private:
  class Turn;
  Result<Path> download_catalog_video(const LiveWallpaperCatalogItem& item);

  Database& db_;
  HttpTransport& http_;
  Shell& shell_;

  std::mutex mutex_;
  std::condition_variable turn_ended_;
  std::set<std::string> under_way_;
};

}  // namespace orvane
