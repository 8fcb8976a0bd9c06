/*
 * Puts together the wallpaper list: it fetches the remote document, falls back to the built-in
 * items, drops entries with a bad id or address, marks what is already cached and appends the
 * user's own videos. Each library load fetches anew, since nothing is kept between calls. Fetch
 * errors do not reach the caller; they end in the fallback.
 */
#include "live_wallpaper/catalog.h"

#include <algorithm>

#include "json/json.h"
#include "live_wallpaper/builtin_catalog.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/checks.h"
#include "live_wallpaper/config.h"
#include "live_wallpaper/custom_videos.h"
#include "platform/file_system.h"

namespace orvane {

using CatalogItems = std::vector<LiveWallpaperCatalogItem>;

// A document without items reads as an empty list, which load_library_items treats like a failed
// fetch.
struct RemoteCatalogPayload {
  CatalogItems items;
};

template <>
inline constexpr auto json::form<RemoteCatalogPayload> =
    json::record("RemoteCatalogPayload", json::field<&RemoteCatalogPayload::items>("items").or_default());

namespace {

constexpr std::chrono::seconds fetch_timeout{8};
// Far above any real catalogue; a longer answer is refused before it fills the memory.
constexpr std::uint64_t largest_document = 4 * 1024 * 1024;
// Anything up to this size is a leftover and not a video.
constexpr std::uint64_t largest_stub = 1024;

Result<CatalogItems> fetch_remote_items(HttpTransport& http, std::string_view catalog_url) {
  // The address comes from the stored configuration, so it is checked before a connection is made.
  const std::string url = TRY(validate_wallpaper_url(catalog_url));
  std::string body;
  const HttpSink sink{.begin = [](const HttpResponse& head) -> Result<void> {
                        // An error status is refused at the head, so that the body of an error
                        // page is not taken for a catalogue.
                        if (!head.is_success()) return fail("status {}", head.status);
                        return {};
                      },
                      .append = [&](std::string_view piece) -> Result<void> {
                        // Pieces may break anywhere in the text, so parsing waits until the whole
                        // body has arrived.
                        body += piece;
                        return {};
                      }};
  TRY(wallpaper_http_get(http, url, fetch_timeout, sink, largest_document));
  return TRY(json::from_text<RemoteCatalogPayload>(body)).items;
}

bool is_valid_catalog_item(const LiveWallpaperCatalogItem& item) {
  // The pictures are optional and may have empty addresses, but one that is given must be valid.
  // The video address has no such exception.
  const auto is_empty_or_valid = [](const std::string& url) { return url.empty() || validate_wallpaper_url(url); };
  return validate_wallpaper_id(item.id) && validate_wallpaper_url(item.video_url) &&
         is_empty_or_valid(item.thumb_url) && is_empty_or_valid(item.preview_url);
}

// Only the cache decides what is on this computer. A document that claimed so would skip every download check.
void set_local_state(const Database& db, LiveWallpaperCatalogItem& item) {
  item.is_custom = item.is_downloaded = false;
  item.local_path = item.stream_url = "";

  const auto file = cached_video_path(db, item.id);
  // A missing file and one whose size cannot be read both count as 0 bytes, which the next line
  // rejects.
  const std::uint64_t size = file ? size_of_file(*file).value_or(0) : 0;
  // With no known size, a file of 1025 bytes is accepted and one of 1024 is not. If the item
  // states 5000000, the file must have exactly that many, so a partial or outdated copy does not
  // count as downloaded.
  if (size <= largest_stub || (item.size_bytes != 0 && item.size_bytes != size)) return;
  mark_as_downloaded(item, *file);
  item.size_bytes = size;
}

CatalogItems load_library_items(Database& db, HttpTransport& http) {
  auto items = fetch_remote_items(http, load_live_wallpaper_config(db).catalog_url).value_or(CatalogItems());
  if (items.empty()) items = builtin_wallpaper_catalog();
  // Must run before the cache is consulted, and applies to the built-in items too.
  std::erase_if(items, std::not_fn(is_valid_catalog_item));
  for (LiveWallpaperCatalogItem& item : items) set_local_state(db, item);
  return items;
}

std::optional<LiveWallpaperCatalogItem> find_by_id(const CatalogItems& items, std::string_view id) {
  // The comparison is exact, with no trimming, and the first of several equal ids wins. The answer
  // is a copy, so it outlives the list.
  const auto found = std::ranges::find(items, id, &LiveWallpaperCatalogItem::id);
  return found == items.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

CatalogItems load_wallpaper_catalog(Database& db, HttpTransport& http) {
  CatalogItems items = load_library_items(db, http);
  // The user's videos are added last because set_local_state would clear their is_custom flag.
  std::ranges::move(list_custom_wallpaper_items(db), std::back_inserter(items));
  return items;
}

std::optional<LiveWallpaperCatalogItem> find_catalog_item_by_id(Database& db, HttpTransport& http,
                                                                std::string_view id) {
  // The user's own videos first, so that they never wait for the network.
  const auto own = find_by_id(list_custom_wallpaper_items(db), id);
  // The library is loaded only if the first search found nothing.
  return own ? own : find_by_id(load_library_items(db, http), id);
}

}  // namespace orvane
