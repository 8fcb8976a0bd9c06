#include "live_wallpaper/video_scheme.h"

#include <algorithm>

#include "base/text.h"
#include "live_wallpaper/cache.h"
#include "live_wallpaper/checks.h"
#include "live_wallpaper/custom_videos.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

constexpr std::uint64_t most_bytes_per_answer = 4 * 1024 * 1024;
// The first also answers every other origin.
constexpr std::string_view own_origins[] = {"http://orvane.localhost", "https://orvane.localhost", "orvane://localhost",
                                            "http://localhost:1420"};

struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool partial = true;
};

// Nothing when the range cannot be satisfied. The file is not empty.
std::optional<ByteRange> choose_range(std::string_view header, std::uint64_t size) {
  std::uint64_t first = 0;
  std::uint64_t last = size - 1;
  const bool asked =
      !header.empty() && std::ranges::all_of(header, [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); });
  if (constexpr std::string_view unit = "bytes="; asked && header.starts_with(unit)) {
    const std::string_view range = split(header.substr(unit.size()), ',').front();
    const auto [start_text, end_text] = split_once(range, '-').value_or(std::pair(range, ""));
    const auto end = parse_number<std::uint64_t>(trim(end_text));
    if (is_blank(start_text) && end) {
      first = size - std::min(*end, size);
    } else {
      first = parse_number<std::uint64_t>(trim(start_text)).value_or(0);
      last = std::min(last, std::max(first, end.value_or(last)));
    }
    if (first >= size) return std::nullopt;
  }
  return ByteRange{first, std::min(last, first + most_bytes_per_answer - 1), asked || size > most_bytes_per_answer};
}

std::string content_type_of(const Path& video) {
  const std::string extension = ascii_lower(path_text(video.extension()));
  if (extension == ".mkv") return "video/x-matroska";
  if (extension == ".mov") return "video/quicktime";
  return extension == ".webm" ? "video/webm" : "video/mp4";
}

std::optional<Path> find_video(Database& db, std::string_view kind, std::string_view name) {
  if (kind == "cache") {
    const auto [id, extension] = split_once(name, '.').value_or(std::pair(name, ""));
    if (validate_wallpaper_id(id) && (extension == "mp4" || extension == "webm")) {
      return live_wallpaper_cache_dir(db) / path_from_text(name);
    }
  } else if (kind == "custom" && validate_wallpaper_id(name)) {
    if (const auto entry = find_custom_wallpaper_by_id(db, name)) return path_from_text(entry->file_path);
  }
  return std::nullopt;
}

// The answers to one request.
class Responder {
 public:
  explicit Responder(const SchemeRequest& request)
      : origin_(std::ranges::count(own_origins, request.origin) ? request.origin : own_origins[0]),
        range_(request.range) {}

  SchemeResponse error(int status, std::string message) const {
    SchemeResponse response{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(message)};
    add_common_headers(response);
    return response;
  }

  SchemeResponse thumbnail(const Database& db, std::string_view name) const {
    const auto file = name.ends_with(".jpg") ? thumbnail_path(db, name.substr(0, name.size() - 4)) : std::nullopt;
    auto jpeg = file ? read_file(*file) : fail("no such file");
    if (!jpeg) return error(404, "Thumb not found");
    SchemeResponse response{
        200, {{"Content-Type", "image/jpeg"}, {"Content-Length", std::to_string(jpeg->size())}}, std::move(*jpeg)};
    add_common_headers(response);
    response.headers.emplace_back("Cache-Control", "public, max-age=86400");
    return response;
  }

  SchemeResponse video(const Path& path) const {
    auto file = InputFile::open(path);
    if (!file) return error(404, "Unable to open video");
    const auto size = size_of_file(path);
    if (!size) return error(500, "Metadata error");
    if (*size == 0) return error(404, "Empty video");
    const auto range = choose_range(range_, *size);
    if (!range) {
      return {416,
              {{"Content-Range", fmt::format("bytes */{}", *size)},
               {"Access-Control-Allow-Origin", origin_},
               {"Vary", "Origin"}}};
    }

    const std::size_t length = range->last - range->first + 1;
    auto body = file->seek(range->first) ? file->read(length) : fail("no such place");
    if (!body || body->size() != length) return error(500, "Read error");

    SchemeResponse response{range->partial ? 206 : 200,
                            {{"Content-Type", content_type_of(path)},
                             {"Accept-Ranges", "bytes"},
                             {"Content-Length", std::to_string(body->size())}},
                            std::move(*body)};
    add_common_headers(response);
    response.headers.emplace_back("Cache-Control", "no-store");
    if (range->partial) {
      response.headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", range->first, range->last, *size));
    }
    return response;
  }

 private:
  void add_common_headers(SchemeResponse& response) const {
    response.headers.emplace_back("Access-Control-Allow-Origin", origin_);
    response.headers.emplace_back("Vary", "Origin");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  }

  std::string origin_;
  std::string_view range_;
};

}  // namespace

SchemeResponse video_scheme_handler(Database* db, const SchemeRequest& request) {
  const Responder respond(request);
  if (!db) return respond.error(503, "Database not ready");

  std::string_view path = request.path;
  while (path.starts_with('/')) path.remove_prefix(1);
  const auto [kind, name] = split_once(path, '/').value_or(std::pair("", ""));
  if (kind == "thumb") return respond.thumbnail(*db, name);
  const auto video = find_video(*db, kind, name);
  return video && is_file(*video) ? respond.video(*video) : respond.error(404, "Video not found");
}

}  // namespace orvane
