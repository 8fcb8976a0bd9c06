#include "live_wallpaper/video_scheme.h"

#include "live_wallpaper/wallpaper_app.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string header(const SchemeResponse& response, std::string_view name) {
  const auto found = std::ranges::find(response.headers, name, &std::pair<std::string, std::string>::first);
  return found == response.headers.end() ? "" : found->second;
}

TEST(VideoScheme, AnswersRangesOfAtMostFourMebibytes) {
  WallpaperApp app;
  const std::string video = must(read_file(app.cache("big.mp4", 10'485'760)));
  const struct {
    std::string range;
    std::size_t first, last;
  } cases[] = {
      {"", 0, 4'194'303},
      {"bytes=0-", 0, 4'194'303},
      {"bytes=5000000-", 5'000'000, 9'194'303},
      {"bytes= 10 - 19 ,30-40", 10, 19},
      {"bytes=100-50", 100, 100},
      {"bytes=10485759-99999999999", 10'485'759, 10'485'759},
      {"bytes=-500", 10'485'260, 10'485'759},
      {"bytes=-99999999", 0, 4'194'303},
      {"bytes=x-y", 0, 4'194'303},
      {"frames=7-9", 0, 4'194'303},
  };
  for (const auto& [range, first, last] : cases) {
    const auto response = video_scheme_handler(&app.db(), {.path = "/cache/big.mp4", .range = range});
    EXPECT_EQ(response.status, 206) << range;
    EXPECT_EQ(header(response, "Content-Range"), fmt::format("bytes {}-{}/10485760", first, last)) << range;
    EXPECT_TRUE(response.body == video.substr(first, last - first + 1)) << range;
  }
  for (const char* range : {"bytes=10485760-", "bytes=-0"}) {
    const auto response = video_scheme_handler(&app.db(), {.path = "/cache/big.mp4", .range = range});
    EXPECT_EQ(response.status, 416) << range;
    EXPECT_EQ(header(response, "Content-Range"), "bytes */10485760");
  }
}

TEST(VideoScheme, ServesASmallVideoWholeAndAllowsOnlyOurOrigins) {
  WallpaperApp app;
  SchemeRequest request{.path = "//custom/" + app.add_own("Phố.MOV", 100).id, .origin = "https://evil.test"};
  const auto response = video_scheme_handler(&app.db(), request);
  EXPECT_EQ(response.status, 200);
  EXPECT_THAT(response.headers,
              ElementsAre(Pair("Content-Type", "video/quicktime"), Pair("Accept-Ranges", "bytes"),
                          Pair("Content-Length", "100"), Pair("Access-Control-Allow-Origin", "http://orvane.localhost"),
                          Pair("Vary", "Origin"), Pair("X-Content-Type-Options", "nosniff"),
                          Pair("Cache-Control", "no-store")));
  request.origin = "orvane://localhost";
  EXPECT_EQ(header(video_scheme_handler(&app.db(), request), "Access-Control-Allow-Origin"), request.origin);
  EXPECT_EQ(video_scheme_handler(nullptr, request).status, 503);
}

TEST(VideoScheme, ReachesNothingButVideosAndThumbnails) {
  WallpaperApp app;
  for (const char* name : {"a.mp4", "a.tar.mp4", "b.MP4", "c.mp4.tmp", "../outside.mp4", "outside.jpg", "thumbs/a.png"})
    app.cache(name);
  app.cache("empty.mp4", 0);
  app.cache("thumbs/a.jpg", 12);
  const std::pair<std::string, std::string> cases[] = {
      {"/thumb/a.jpg", "200 ....ftypisom"},    {"/thumb/a.png", "404 Thumb not found"},
      {"/thumb/.jpg", "404 Thumb not found"},  {"/thumb/../outside.jpg", "404 Thumb not found"},
      {"/cache/empty.mp4", "404 Empty video"},
  };
  for (const auto& [path, answer] : cases) {
    const auto response = video_scheme_handler(&app.db(), {.path = path});
    EXPECT_EQ(fmt::format("{} {}", response.status, response.body), answer) << path;
  }
  for (const char* path :
       {"", "/thumb", "/a.mp4", "/cache/a", "/cache/a.tar.mp4", "/cache/b.MP4", "/cache/c.mp4.tmp", "/cache/gone.mp4",
        "/cache/../outside.mp4", "/cache/%2e%2e%2foutside.mp4", "/custom/", "/custom/a"}) {
    EXPECT_EQ(video_scheme_handler(&app.db(), {.path = path}).body, "Video not found") << path;
  }
}

}  // namespace
}  // namespace orvane
