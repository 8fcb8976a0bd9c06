#pragma once

#include <functional>
#include <optional>

#include "json/record.h"
#include "platform/crypto.h"
#include "platform/file_system.h"
#include "platform/http.h"

namespace orvane {

struct LiveWallpaperDownloadProgress {
  std::string id;
  std::uint64_t downloaded_bytes = 0;
  std::uint64_t total_bytes = 0;  // 0 when it is not known
  std::uint8_t percent = 0;
};

template <>
inline constexpr auto json::form<LiveWallpaperDownloadProgress> =
    json::record("LiveWallpaperDownloadProgress", json::field<&LiveWallpaperDownloadProgress::id>("id"),
                 json::field<&LiveWallpaperDownloadProgress::downloaded_bytes>("downloaded_bytes"),
                 json::field<&LiveWallpaperDownloadProgress::total_bytes>("total_bytes"),
                 json::field<&LiveWallpaperDownloadProgress::percent>("percent"));

// Writes a response to a temporary file as it arrives, and checks it. Whatever is left at that path goes with the
// object.
class IncomingVideo {
 public:
  using Report = std::function<void(const LiveWallpaperDownloadProgress&)>;

  // A length that the server announces replaces the total of `start`.
  IncomingVideo(Path temporary, LiveWallpaperDownloadProgress start, Report report)
      : path_(std::move(temporary)), progress_(std::move(start)), report_(std::move(report)) {}
  ~IncomingVideo();

  Result<void> begin(const HttpResponse& head);
  Result<void> append(std::string_view piece);
  // An empty digest is not compared.
  Result<void> finish(std::string_view expected_sha256);

 private:
  void report_progress();

  Path path_;
  LiveWallpaperDownloadProgress progress_;
  Report report_;
  bool has_reported_ = false;
  std::optional<OutputFile> file_;
  Sha256 digest_;
  std::string first_bytes_;
};

}  // namespace orvane
