/*
 * Defines the catalogue entry shared by the remote document, the built-in list and the cache,
 * together with its JSON form. Fields marked or_default may be missing from a document. The local
 * fields at the end are settled on this computer, whatever a document says.
 */
#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace orvane {

struct LiveWallpaperCatalogItem {
  // Also the base name of the cached video and thumbnail, hence the narrow character set that
  // validate_wallpaper_id allows.
  std::string id;
  std::string title;
  std::string subtitle;
  std::string category;
  // Required: a library item whose address fails validate_wallpaper_url is dropped.
  std::string video_url;
  std::string thumb_url;
  std::string preview_url;
  std::string resolution;
  std::uint32_t fps = 0;
  std::uint32_t duration_sec = 0;
  // A known size must equal that of the cached file exactly; once a file is accepted, its real
  // size is stored here.
  std::uint64_t size_bytes = 0;  // 0 when it is not known
  std::string sha256;
  bool featured = false;
  std::string badge;
  // For library items set_local_state resets this to false.
  bool is_custom = false;
  // Set together with the two addresses below by mark_as_downloaded: local_path is the place on
  // disk, stream_url the address for the pages.
  bool is_downloaded = false;
  std::string local_path;
  std::string stream_url;
};

// Ties each member to its JSON key. A new member needs an entry here as well, or it stays out of
// the JSON.
template <>
inline constexpr auto json::form<LiveWallpaperCatalogItem> =
    json::record("LiveWallpaperCatalogItem", json::field<&LiveWallpaperCatalogItem::id>("id"),
                 json::field<&LiveWallpaperCatalogItem::title>("title"),
                 json::field<&LiveWallpaperCatalogItem::subtitle>("subtitle"),
                 json::field<&LiveWallpaperCatalogItem::category>("category"),
                 json::field<&LiveWallpaperCatalogItem::video_url>("video_url"),
                 json::field<&LiveWallpaperCatalogItem::thumb_url>("thumb_url"),
                 json::field<&LiveWallpaperCatalogItem::preview_url>("preview_url").or_default(),
                 json::field<&LiveWallpaperCatalogItem::resolution>("resolution"),
                 json::field<&LiveWallpaperCatalogItem::fps>("fps"),
                 json::field<&LiveWallpaperCatalogItem::duration_sec>("duration_sec"),
                 json::field<&LiveWallpaperCatalogItem::size_bytes>("size_bytes"),
                 json::field<&LiveWallpaperCatalogItem::sha256>("sha256").or_default(),
                 json::field<&LiveWallpaperCatalogItem::featured>("featured").or_default(),
                 json::field<&LiveWallpaperCatalogItem::badge>("badge").or_default(),
                 json::field<&LiveWallpaperCatalogItem::is_custom>("is_custom").or_default(),
                 json::field<&LiveWallpaperCatalogItem::is_downloaded>("is_downloaded").or_default(),
                 json::field<&LiveWallpaperCatalogItem::local_path>("local_path").or_default(),
                 json::field<&LiveWallpaperCatalogItem::stream_url>("stream_url").or_default());

}  // namespace orvane
