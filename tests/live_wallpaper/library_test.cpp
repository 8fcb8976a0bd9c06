/*
 * Runs the live wallpaper library against a local server that plays the catalogue and the media
 * host. A test sets the replies with offer() and serve(), calls the application's commands, then
 * looks at the catalogue, the cache folder, the broadcasts and the requests that arrived. Whenever
 * no usable catalogue is served, a built-in list of 18 videos takes its place, so a size of 18 is
 * the sign of that fallback. The user's own videos are listed in addition to it.
 */
#include <future>

#include "base/addresses.h"
#include "base/base64.h"
#include "base/text.h"
#include "base/url.h"
#include "live_wallpaper/catalog.h"
#include "live_wallpaper/checks.h"
#include "live_wallpaper/wallpaper_app.h"
#include "platform/crypto.h"
#include "platform/file_system.h"
#include "support/loopback_server.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Delivery = ServerReply::Delivery;

const std::string media(addresses::wallpaper_media);

// Size and hash are left unset, so a download is checked against them only where a test fills them
// in.
LiveWallpaperCatalogItem remote_item(const std::string& id) {
  return {.id = id, .title = "Tên " + id, .category = "nature", .video_url = media + "/" + id + ".mp4"};
}

// The application with a server that stands in for the catalogue's and the media's.
struct Library : testing::Test {
  // The foreign host leads to the same server. A request that should not be sent would then be
  // recorded there and could be counted, instead of merely failing on the network.
  Library() {
    app.http.reroute(must(Url::parse(addresses::wallpaper_catalog)).origin(), server.origin());
    app.http.reroute(must(Url::parse(media)).origin(), server.origin());
    app.http.reroute("https://evil.test", server.origin());
  }

  void offer(const Items& items) {
    // Doubled braces are literal ones in a format string; the {} between them takes the list.
    serve_catalog(ServerReply::json(fmt::format(R"({{"items":{}}})", json::to_text(items))));
  }
  void serve_catalog(ServerReply reply) {
    serve(must(Url::parse(addresses::wallpaper_catalog)).path, std::move(reply));
  }
  void serve(const std::string& path, ServerReply reply) {
    (*replies.lock_even_if_poisoned())[path] = std::move(reply);
  }

  Result<json::Value> download(const std::string& id) { return app.call("download_live_wallpaper", {{"id", id}}); }

  // Folders such as the one for thumbnails are left out, but a partly written file would show up
  // here.
  std::vector<std::string> cached_files() {
    std::vector<std::string> names;
    for (const Path& file : list_folder(app.data_dir() / "live_wallpapers")) {
      if (is_file(file)) names.push_back(path_text(file.filename()));
    }
    return names;
  }

  std::ptrdiff_t requests_for(const std::string& path) {
    return std::ranges::count(server.requests(), path, &IncomingRequest::target);
  }

  // The order of these members matters. The server's handler uses the replies, so they are built
  // before the server and destroyed after it, and the application goes first of all.
  Guarded<std::map<std::string, ServerReply>> replies;
  LoopbackServer server{[this](const IncomingRequest& request) {
    // The lock is held until the reply has been copied out, because a test may replace it from
    // another thread. Paths without a reply answer 404.
    const auto known = replies.lock_even_if_poisoned();
    return known->contains(request.path()) ? known->at(request.path()) : ServerReply{404};
  }};
  WallpaperApp app;
};

TEST(WallpaperChecks, Ids) {
  // Surrounding white space is cut off, including the no-break space, before the characters are
  // judged.
  EXPECT_EQ(validate_wallpaper_id("\u00a0 Ab-9_ \n"), "Ab-9_");
  EXPECT_TRUE(validate_wallpaper_id(std::string(64, 'a')));
  // 64 characters are the most an id may have. One more, or none after trimming, gets a different
  // message than a forbidden character does.
  for (const std::string& id : {std::string(65, 'a'), std::string(" ")}) {
    EXPECT_EQ(error_of(validate_wallpaper_id(id)), "Mã hình nền động không hợp lệ.");
  }
  for (const char* id : {"a b", "a.b", "../a", "a\\b", "c:a", "đ"}) {
    EXPECT_EQ(error_of(validate_wallpaper_id(id)), "Mã hình nền động chứa ký tự không hợp lệ.") << id;
  }
}

TEST(WallpaperChecks, AddressesAreJudgedByTheHostThatWouldBeAsked) {
  const std::string first(addresses::wallpaper_hosts.front());
  const std::string last(addresses::wallpaper_hosts.back());
  // Case and port do not matter to the comparison, and an "@" in the path is no user name. The
  // address comes back trimmed but otherwise as it was written.
  for (const std::string& host : {first, ascii_upper(first) + ":8443", "edge." + last}) {
    EXPECT_EQ(validate_wallpaper_url(" https://" + host + "/a@b.mp4 "), "https://" + host + "/a@b.mp4");
  }

  const auto foreign = [](std::string host) {
    return "Tên miền '" + host + "' không thuộc máy chủ phân phối chính thức.";
  };
  const std::pair<std::string, std::string> refused[] = {
      {"http://" + first, "URL máy chủ hình nền động phải sử dụng HTTPS an toàn."},
      {"HTTPS://" + first, "URL máy chủ hình nền động phải sử dụng HTTPS an toàn."},
      {"https:///" + first, "URL hình nền động không hợp lệ."},
      {"https://" + first + ":1@evil.test/", "URL hình nền động không hợp lệ."},
      {"https://EVIL.test?." + last + "/", foreign("evil.test")},
      {"https://evil.test#." + last + "/", foreign("evil.test")},
      {"https://evil.test\\." + last + "/", foreign("evil.test")},
      {"https://not" + last, foreign("not" + last)},
      {"https://edge." + first, foreign("edge." + first)},
  };
  for (const auto& [url, error] : refused) EXPECT_EQ(error_of(validate_wallpaper_url(url)), error) << url;
}

TEST_F(Library, FallsBackToTheBuiltInList) {
  // Each reply fails at a different stage: status, syntax, missing list, empty list, and an item
  // that lacks its other fields.
  for (const ServerReply& reply :
       {ServerReply{404}, ServerReply::json("<html>"), ServerReply::json("{}"), ServerReply::json(R"({"items":[]})"),
        ServerReply::json(R"({"items":[{"id":"a"}]})")}) {
    serve_catalog(reply);
    const Items items = app.catalog();
    ASSERT_EQ(items.size(), 18U) << reply.body;
    EXPECT_EQ(items[0].video_url, media + "/videos/morning-meadow.mp4");
  }

  app.configure({{"catalog_url", "https://evil.test/list"}});
  EXPECT_EQ(app.catalog().size(), 18U);
  // The configured address is on a foreign host, and the request is not even sent.
  EXPECT_EQ(requests_for("/list"), 0);
}

// A valid document that is far too long: the reader gives up part way and the built-in list stands in.
TEST_F(Library, AnOversizedCatalogueIsNotReadToItsEnd) {
  const std::string padding(16 << 20, 'x');
  // The item comes first and is valid, so a reader that went on to the end would list one video
  // instead of 18.
  serve_catalog(ServerReply::json(
      fmt::format(R"({{"items":{},"padding":"{}"}})", json::to_text(Items{remote_item("big")}), padding)));
  EXPECT_EQ(app.catalog().size(), 18U);

  struct Counting final : HttpTransport {
    explicit Counting(HttpTransport& transport) : real(transport) {}
    // Counts each piece before handing it on and returns the sink's own answer, so that its
    // refusal still stops the real transfer.
    Result<void> exchange(const HttpRequest& request, const HttpSink& sink) override {
      return real.exchange(request, {.begin = sink.begin, .append = [&](std::string_view piece) {
                                       received += piece.size();
                                       return sink.append(piece);
                                     }});
    }
    HttpTransport& real;
    std::size_t received = 0;
  } counting(app.http);
  EXPECT_EQ(load_wallpaper_catalog(app.db(), counting).size(), 18U);
  // Less than 8 of the 16 MiB may arrive, which shows that the transfer was broken off and not
  // just thrown away afterwards.
  EXPECT_LT(counting.received, padding.size() / 2);
}

TEST_F(Library, DropsInvalidItemsAndBelievesOnlyTheCacheAboutWhatIsDownloaded) {
  // "bad id" falls out for its space and "far" for its foreign thumbnail. "liar" stays, but what
  // it claims about itself is replaced by what the cache shows.
  Items offered{remote_item("bad id"), remote_item("far"),   remote_item("liar"),
                remote_item("stub"),   remote_item("whole"), remote_item("short")};
  offered[1].thumb_url = "https://evil.test/a.jpg";
  offered[2].is_custom = offered[2].is_downloaded = true;
  offered[2].local_path = offered[2].stream_url = "https://evil.test/a.mp4";
  offered[5].size_bytes = 5000;
  offer(offered);
  // A cached file must have more than 1024 bytes to count, and no fewer than the catalogue lists:
  // 1025 passes, while 1024, or 4999 of 5000, does not. The extension may differ from that of the
  // listed address.
  app.cache("stub.mp4", 1024);
  app.cache("whole.webm", 1025);
  app.cache("short.mp4", 4999);

  std::vector<std::string> seen;
  for (const auto& item : app.catalog()) {
    seen.push_back(
        fmt::format("{} {} {} {} {}", item.id, item.is_custom, item.is_downloaded, item.size_bytes, item.stream_url));
  }
  EXPECT_THAT(
      seen, ElementsAre("liar false false 0 ", "stub false false 0 ",
                        "whole false true 1025 http://orvvideo.localhost/cache/whole.webm", "short false false 5000 "));
}

TEST_F(Library, DownloadsThroughRedirectsWithProgressAndPlays) {
  const std::string video = video_bytes(3'000'000);
  auto item = remote_item("sea");
  // The name of the cached file comes from the listed address, with its extension in lower case,
  // not from the "/3" where the redirects end.
  item.video_url = media + "/0.WEBM";
  // Spaces and capitals in the listed hash must not make the comparison fail.
  item.sha256 = " " + ascii_upper(sha256_hex(video)) + " ";
  offer({item});
  serve("/0.WEBM", ServerReply::redirect("/1"));
  serve("/1", ServerReply::redirect("/2"));
  serve("/2", ServerReply::redirect(media + "/3"));
  serve("/3", {.body = video});
  // Clears what was broadcast so far, so that only this download's progress is looked at below.
  app.take_broadcasts();

  const LiveWallpaperStatus status = app.apply("sea");
  EXPECT_EQ(status.config.stream_url, "http://orvvideo.localhost/cache/sea.webm");
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both videos on a mismatch.
  EXPECT_TRUE(read_file(path_from_text(status.config.video_path)) == video);
  // 3,000,000 bytes divided by 1,048,576 is 2.86, rounded to one decimal.
  EXPECT_EQ(status.cache_size_mb, 2.9);
  EXPECT_THAT(cached_files(), ElementsAre("sea.webm"));

  // Starts below zero so that a first report of 0 percent counts as a rise.
  std::int64_t last = -1;
  for (const auto& [event, payload] : app.take_broadcasts()) {
    if (event != "live-wallpaper-download-progress") continue;
    const std::int64_t percent = payload["percent"];
    // Progress is sent in steps of three percent plus the final 100, and no percentage comes
    // twice.
    EXPECT_TRUE(percent > last && (percent % 3 == 0 || percent == 100)) << percent;
    EXPECT_EQ(payload["total_bytes"], video.size());
    last = percent;
  }
  EXPECT_EQ(last, 100);
}

TEST_F(Library, AFailedDownloadLeavesNothing) {
  const std::string video = video_bytes(200'000);
  // Where an expected text ends in a colon, the detail after it is left open; the check compares
  // only the beginning.
  const std::string unsent = "Không thể tải video nền động từ máy chủ: ";
  const struct {
    ServerReply reply;
    std::string error;
    std::uint64_t listed_size = 0;
    std::string sha256;
  } cases[] = {
      {{403}, "Máy chủ video trả về lỗi HTTP 403."},
      {{.delivery = Delivery::Drop}, unsent},
      {{.body = video, .delivery = Delivery::CutShort}, "Mất kết nối trong khi tải video: "},
      {{.body = video, .delivery = Delivery::WithoutLength},
       "Tệp video vượt quá giới hạn an toàn 250 MB.",
       262'144'001},
      {{.body = "<html>Not a video</html>"}, "Tệp tải về không phải định dạng video MP4/WebM hợp lệ."},
      {{
           .body = "\x1A\x45\xDF\xA3.......",
       },
       "Tệp tải về không phải định dạng video MP4/WebM hợp lệ."},
      {{.body = video}, "Kiểm tra toàn vẹn SHA-256 của video không khớp", 0, sha256_hex("another")},
      {ServerReply::redirect("https://evil.test/stolen"), unsent + "Chuyển hướng tới tên miền không được phép"},
      {ServerReply::redirect("/sea.mp4"), unsent + "Quá nhiều chuyển hướng máy chủ"},
  };
  for (const auto& [reply, error, listed_size, sha256] : cases) {
    auto item = remote_item("sea");
    item.size_bytes = listed_size;
    item.sha256 = sha256;
    offer({item});
    serve("/sea.mp4", reply);
    EXPECT_THAT(error_of(app.call("apply_live_wallpaper", {{"id", "sea"}})), StartsWith(error));
    // All cases use the same id, so a file left by one would also disturb the next.
    EXPECT_THAT(cached_files(), IsEmpty()) << error;
  }
  EXPECT_EQ(requests_for("/stolen"), 0);
  EXPECT_FALSE(app.status().config.enabled);
  EXPECT_EQ(error_of(download("other")), "Không tìm thấy video nền động trong danh mục.");
}

TEST_F(Library, TwoDownloadsOfOneVideoFetchItOnce) {
  offer({remote_item("sea")});
  serve("/sea.mp4", {.body = video_bytes(5'000'000)});
  // Both threads ask for the same video. Whichever comes second has to wait for the first or find
  // its file, so a single request reaches the server.
  auto other = std::async(std::launch::async, [this] { return download("sea"); });
  EXPECT_EQ(must(download("sea"))["is_downloaded"], true);
  EXPECT_EQ(must(other.get())["is_downloaded"], true);
  EXPECT_EQ(requests_for("/sea.mp4"), 1);
  EXPECT_EQ(size_of_file(app.data_dir() / "live_wallpapers" / "sea.mp4"), 5'000'000U);
}

// Sends a video without end, and without a length.
struct EndlessTransport final : HttpTransport {
  Result<void> exchange(const HttpRequest&, const HttpSink& sink) override {
    TRY(sink.begin({.status = 200}));
    // The loop has no end of its own: TRY leaves the function once the sink refuses a piece.
    for (const std::string piece = video_bytes(1 << 20);;) TRY(sink.append(piece));
  }
};

TEST_F(Library, ADownloadWithoutLengthStopsAtTheCap) {
  EndlessTransport endless;
  app.take_broadcasts();
  // Built directly on the endless transport, since the application's own one would go to the
  // server.
  EXPECT_EQ(error_of(VideoDownloads(app.db(), endless, app.shell()).make_available(remote_item("sea"))),
            "Tệp video tải về vượt quá giới hạn an toàn 250 MB.");
  EXPECT_THAT(cached_files(), IsEmpty());
  // About 250 pieces of one MiB arrive before the cap, yet progress is broadcast only once, as
  // there is no total to work out percentages from.
  EXPECT_THAT(app.take_event_names(), ElementsAre("live-wallpaper-download-progress"));
}

TEST(OwnVideos, AreAddedOnceAndListedWhileTheirFileIsThere) {
  WallpaperApp app;
  const Path video = app.folder.write("Biển đêm.MOV", "12345");
  // A file of another type and a folder: with nothing usable among the dropped paths the whole
  // call fails.
  const json::Value others = {path_text(app.folder.write("a.avi", "x")), path_text(app.folder.path())};
  EXPECT_THAT(error_of(app.call("add_dropped_live_wallpapers", {{"paths", others}})),
              StartsWith("Không tìm thấy tệp video hợp lệ"));

  // Nothing has been picked yet, as when the dialog is cancelled, and that is null rather than an
  // error.
  EXPECT_EQ(must(app.call("pick_local_video_wallpaper")), nullptr);
  app.desktop.picked = {others[0].get<std::string>()};
  EXPECT_THAT(error_of(app.call("pick_local_video_wallpaper")), StartsWith("Chỉ hỗ trợ các định dạng video"));
  app.desktop.picked = {" " + path_text(video) + " "};
  const auto item = app.call_for<LiveWallpaperCatalogItem>("pick_local_video_wallpaper");
  EXPECT_EQ(item.id.size(), 19U);
  EXPECT_EQ(item.title, "Biển đêm");
  EXPECT_EQ(item.subtitle, "Tệp cục bộ (Biển đêm.MOV)");
  EXPECT_EQ(item.local_path, path_text(video));

  const auto again = app.add_own("Biển đêm.MOV", 77);
  // The id stays the same although the content has changed, so adding a file again renews its
  // entry instead of making a second one.
  EXPECT_EQ(again.id, item.id);
  EXPECT_EQ(again.size_bytes, 77U);
  EXPECT_EQ(app.catalog().size(), 19U);
  must(remove_file(video));
  // The entry is hidden as soon as the file is gone, without being deleted first.
  EXPECT_EQ(app.catalog().size(), 18U);
}

TEST(OwnVideos, ThumbnailsAreCheckedAndGoWithTheirEntryWhileTheFileStays) {
  WallpaperApp app;
  const auto item = app.add_own("a.mp4");
  const auto save = [&](const std::string& id, const std::string& prefix, std::size_t size) {
    // The two leading bytes are part of the given size, so it is the length of the whole image
    // once decoded.
    return app.call("save_live_wallpaper_thumb",
                    {{"id", id}, {"dataUrl", prefix + base64_encode("\xFF\xD8" + std::string(size - 2, 'x'))}});
  };
  EXPECT_THAT(error_of(save("../a", "", 32)), HasSubstr("ký tự không hợp lệ"));
  EXPECT_EQ(error_of(save(item.id, "data:image/png;base64,", 32)), "Dữ liệu ảnh đại diện không hợp lệ.");
  // One byte below the smallest and one above the largest size allowed, 32 bytes and 2 MiB. The
  // prefix is empty here, so it is not the reason for the refusal.
  for (const std::size_t size : {31, 2'097'153})
    EXPECT_THAT(error_of(save(item.id, "", size)), HasSubstr("JPEG hợp lệ"));
  // The user's videos come after the built-in ones, so back() is the entry added above.
  EXPECT_EQ(app.catalog().back().thumb_url, "");
  const json::Value url = must(save(item.id, "data:image/jpeg;base64,", 32));
  EXPECT_EQ(url, app.catalog().back().thumb_url);

  must(app.call("delete_live_wallpaper_cache", {{"id", item.id}}));
  // With the entry gone, back() is a built-in video again.
  EXPECT_FALSE(app.catalog().back().is_custom);
  EXPECT_THAT(list_folder(app.data_dir() / "live_wallpapers" / "thumbs"), IsEmpty());
  EXPECT_TRUE(is_file(app.folder / "a.mp4"));
}

}  // namespace
}  // namespace orvane
