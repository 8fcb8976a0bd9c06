/*
 * Drives the weather, place search, stock and update commands through a whole TestApp, whose
 * outgoing requests are rerouted to a loopback server. A test scripts the replies with serve,
 * calls a command and compares the text or record it returns, and often also the request that the
 * server saw. Since the app's clock and database are at hand, times and stored weather can be
 * checked too. The last two tests need no server and call the address check and the version parser
 * directly.
 */
#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "base/addresses.h"
#include "feeds/place_search.h"
#include "feeds/stock_quotes.h"
#include "feeds/update_address.h"
#include "feeds/update_check.h"
#include "feeds/weather.h"
#include "support/loopback_server.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Delivery = ServerReply::Delivery;

// Two different allowed hosts, so that redirects and downloads can lead from one to the other.
const std::string update_origin = fmt::format("https://{}", addresses::update_hosts[0]);
const std::string download_origin = fmt::format("https://{}", addresses::update_hosts[1]);

// One server plays every service. It gives the replies in turn, and the last one again and again.
class Feeds : public testing::Test {
 protected:
  // The code under test keeps using the real HTTPS origins, so its own address checks see what
  // they would see in use. Only the connection ends at the local server.
  Feeds() {
    for (const auto& origin :
         std::vector<std::string>{"https://api.open-meteo.com", "https://geocoding-api.open-meteo.com",
                                  "https://query1.finance.yahoo.com", update_origin, download_origin}) {
      app.http.reroute(origin, server.origin());
    }
  }

  // Replaces whatever is left of the script, under the same lock that the handler takes. The list
  // must not be empty, as the handler reads its first entry.
  void serve(std::vector<ServerReply> replies) { *must(replies_.lock()) = std::move(replies); }
  void serve_json(std::string text) { serve({ServerReply::json(std::move(text))}); }

  // The fixed longitude is small and negative on purpose: it shows as -0.0040 in the request and
  // as -0.00 in the storage key.
  Result<std::string> weather(std::string name = "Hà Nội", double latitude = 21.02851, std::string unit = "C") {
    return app.call_for_text("get_weather",
                             {{"locationName", name}, {"lat", latitude}, {"lon", -0.004}, {"unit", unit}});
  }
  Result<std::string> places(std::string query) {
    return app.call_for_text("search_weather_cities", {{"query", query}});
  }
  Result<std::string> updates(std::string url = update_origin) {
    return app.call_for_text("check_app_updates", {{"manifestUrl", url}});
  }
  std::vector<StockQuote> quotes(std::vector<std::string> symbols) {
    return app.call_for<std::vector<StockQuote>>("get_stock_quotes", {{"symbols", symbols}});
  }

  // Declared before the server, whose handler uses it. Members are destroyed in reverse order, so
  // the server is gone before its replies are.
  Guarded<std::vector<ServerReply>> replies_;
  // Copies the first reply before erasing it, and erases only while another follows. With two
  // replies, the first request gets the first and each later request the second.
  LoopbackServer server{[this](const IncomingRequest&) {
    const auto replies = must(replies_.lock());
    const ServerReply reply = replies->at(0);
    if (replies->size() > 1) replies->erase(replies->begin());
    return reply;
  }};
  TestApp app;
};

TEST_F(Feeds, WeatherIsAskedForAndReadExactly) {
  // The days are counted by "time", so the shorter or odd lists beside it must be filled up. The 7
  // in place of a date still makes a third day.
  serve_json(R"({"error":false,
    "current":{"temperature_2m":21.5,"apparent_temperature":-2.5,"relative_humidity_2m":65,"wind_speed_10m":12.25,
               "weather_code":95,"is_day":0},
    "daily":{"time":["2024-06-03","2024-06-09",7],"weather_code":[61,4],"temperature_2m_max":[30.5,null],
             "temperature_2m_min":[24.4],"precipitation_probability_max":[80,6.5],
             "sunrise":["2024-06-03T05:17","05:18"],"sunset":["2024-06-03T18:36","xT"]}})");
  // Halves round away from zero: 21.5 gives 22, -2.5 gives -3 and 12.25 gives 12.3. The second day
  // lacks usable temperatures and a whole-number rain chance, so these are 0. Its sunrise has no
  // "T" and falls back to 06:00, while "xT" has nothing after the "T" and gives an empty sunset.
  // The overall high, low and sun times are those of the first day.
  EXPECT_EQ(
      must(weather(" Hà Nội", 21.02851, "f")),
      R"({"location_name":" Hà Nội","latitude":21.02851,"longitude":-0.004,"unit":"F","current_temp":22.0,)"
      R"("feels_like":-3.0,"humidity":65,"wind_speed":12.3,"weather_code":95,"description":"Mưa dông kèm sấm chớp",)"
      R"("is_day":false,"high":31.0,"low":24.0,"sunrise":"05:17","sunset":"18:36","updated_at":"09:00 15/06","daily":[)"
      R"({"date":"2024-06-03","weekday":"T2","weather_code":61,"description":"Mưa nhẹ","temp_max":31.0,)"
      R"("temp_min":24.0,"precip_prob":80,"sunrise":"05:17","sunset":"18:36"},)"
      R"({"date":"2024-06-09","weekday":"CN","weather_code":4,"description":"Có mây","temp_max":0.0,)"
      R"("temp_min":0.0,"precip_prob":0,"sunrise":"06:00","sunset":""},)"
      R"({"date":"","weekday":"","weather_code":0,"description":"Trời quang đãng","temp_max":0.0,)"
      R"("temp_min":0.0,"precip_prob":0,"sunrise":"06:00","sunset":"18:00"}]})");
  // The request carries four decimals, 21.02851 becoming 21.0285, though the report above repeats
  // the coordinates in full.
  EXPECT_EQ(server.requests().at(0).target,
            "/v1/forecast?latitude=21.0285&longitude=-0.0040&current=temperature_2m,relative_humidity_2m,"
            "apparent_temperature,is_day,weather_code,wind_speed_10m&daily=weather_code,temperature_2m_max,"
            "temperature_2m_min,sunrise,sunset,precipitation_probability_max&temperature_unit=fahrenheit"
            "&timezone=auto&forecast_days=7");
  EXPECT_EQ(server.requests().at(0).header("User-Agent"), "Orvane/2.4.6 (Windows Desktop)");
}

// The redirect is followed, and the single temperature stands in for the felt, highest and lowest
// ones. "fahrenheit" spelled out is not taken as "F" and falls back to "C". Latitude -90 is still
// within range.
TEST_F(Feeds, WeatherNeedsNothingButTheTemperature) {
  serve({ServerReply::redirect("/moved"), ServerReply::json(R"({"current":{"temperature_2m":7},"daily":[]})")});
  EXPECT_THAT(must(json::from_text<WeatherData>(must(weather("Cực", -90, "fahrenheit")))),
              testing::ResultOf(
                  [](const WeatherData& report) {
                    return std::tuple(report.unit, report.feels_like, report.is_day, report.high, report.low,
                                      report.sunset);
                  },
                  FieldsAre("C", 7, true, 7, 7, "18:00")));
}

// No good weather has been stored here, so the errors come through instead of an older report.
TEST_F(Feeds, WeatherSaysWhatWentWrong) {
  // The 503 is reported from its status, although its body stalls. Braces in the service's reason
  // must arrive unchanged and not be read as a format. A reason that is not text gives way to the
  // general message.
  const std::vector<std::pair<ServerReply, std::string>> cases{
      {{200, "", {}, Delivery::Drop}, "Lỗi kết nối thời tiết: "},
      {{503, "never read", {}, Delivery::StallInBody}, "Máy chủ thời tiết phản hồi lỗi HTTP 503."},
      {{200, "{}  ", {}, Delivery::CutShort}, "Lỗi đọc dữ liệu thời tiết: "},
      {{200, "<html>\xFF"}, "Lỗi đọc dữ liệu thời tiết: expected value at line 1 column 1"},
      {{200, R"({"error":true,"reason":"Too far {}"})"}, "Too far {}"},
      {{200, R"({"error":true,"reason":1})"}, "Không lấy được dữ liệu thời tiết."},
      {{200, R"({"current":{"temperature_2m":"21"}})"}, "Dữ liệu thời tiết trả về không đầy đủ."},
      {{200, "[]"}, "Dữ liệu thời tiết trả về không đầy đủ."},
  };
  for (const auto& [reply, error] : cases) {
    serve({reply});
    // Compares just the beginning, as the connection and read errors go on with details from
    // below.
    EXPECT_THAT(error_of(weather()), StartsWith(error));
  }
  // A latitude just beyond 90 is refused before anything is sent. The request count proves this,
  // and also that no failed case was tried twice.
  EXPECT_EQ(error_of(weather("Xa", 90.0001)), "Tọa độ địa điểm thời tiết không hợp lệ.");
  EXPECT_EQ(server.requests().size(), cases.size());
}

TEST_F(Feeds, TheLastGoodWeatherOfAPlaceStandsInForAFailure) {
  // The first request gets the good reply, and the following ones get status 500.
  serve({ServerReply::json(R"({"current":{"temperature_2m":30}})"), {500}});
  const std::string report = must(weather(" Hà Nội ", 0.125, " độ c"));
  // Name and unit are trimmed and the unit upper-cased. Both coordinates are cut to two decimals,
  // where the tie 0.125 becomes 0.12.
  const std::string key = "weather_cache_Hà Nội_0.12_-0.00_ĐỘ C";
  EXPECT_EQ(must(app.db().kv_get(key)), report);

  app.clock.advance_seconds(3600);
  // An hour later the very same text comes back, with its old time. 0.1201 still rounds to 0.12
  // and finds it, but 0.1251 rounds to 0.13 and finds nothing.
  EXPECT_EQ(must(weather("Hà Nội", 0.1201, "Độ C")), report);
  EXPECT_FALSE(weather("Hà Nội", 0.1251, "Độ C"));
  // A stored report that lacks its fields is passed over, and the error of the request shows.
  must(app.db().kv_set(key, R"({"location_name":"Hà Nội"})"));
  EXPECT_EQ(error_of(weather("Hà Nội", 0.125, "Độ C")), "Máy chủ thời tiết phản hồi lỗi HTTP 500.");
}

// Symbols and units are upper-cased as a whole character may demand: into more than one, and in every script.
TEST_F(Feeds, SymbolsAndUnitsTakeTheFullUpperCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"ß", "SS"}, {"сбер", "СБЕР"}, {"σς", "ΣΣ"},
      {"ǆ", "Ǆ"},  {"ǅ", "Ǆ"},       {"ﬁ", "FI"},
      {"ŉ", "ʼN"}, {"aapl", "AAPL"}, {" ﬀ Đức-straße ", "FF ĐỨC-STRASSE"}};
  // Each text is tried both as a stock symbol and as a weather unit. The 404 yields the offline
  // row, which repeats the symbol as it was converted. For the unit, the storage key shows the
  // result.
  for (const auto& [typed, upper] : cases) {
    serve({{404}});
    EXPECT_THAT(quotes({typed}), ElementsAre(FieldsAre(upper, upper, 0, 0, 0, "--", "Offline"))) << typed;
    serve_json(R"({"current":{"temperature_2m":30}})");
    const std::string report = must(weather("Hà Nội", 0.125, typed));
    EXPECT_EQ(must(app.db().kv_get("weather_cache_Hà Nội_0.12_-0.00_" + upper)), report) << typed;
  }
}

TEST_F(Feeds, PlaceSearch) {
  serve_json(
      R"({"results":[{"name":"Hà Nội","admin1":null,"country":"Việt Nam","latitude":21,"longitude":105.84},3]})");
  // A blank query is answered without a request, so the first recorded request below belongs to
  // the second query.
  EXPECT_EQ(must(places(" \t")), "[]");
  // The null region becomes empty text, and the 3 among the results becomes an empty place rather
  // than being dropped.
  EXPECT_EQ(must(places(" Hà Nội&x=~ ")),
            R"([{"name":"Hà Nội","admin1":"","country":"Việt Nam","latitude":21.0,"longitude":105.84},)"
            R"({"name":"","admin1":"","country":"","latitude":0.0,"longitude":0.0}])");
  EXPECT_EQ(server.requests().at(0).target,
            "/v1/search?name=H%C3%A0+N%E1%BB%99i%26x%3D%7E&count=10&language=vi&format=json");

  // An answer without results is an empty list and no error. A failed status is reported by its
  // number, and an unreadable body by the parser's message alone.
  serve({ServerReply::json("{}"), ServerReply::json("{}", 429), {200, "oops"}});
  EXPECT_EQ(must(places("x")), "[]");
  EXPECT_EQ(error_of(places("x")), "Lỗi tìm kiếm địa điểm: 429");
  EXPECT_EQ(error_of(places("x")), "expected value at line 1 column 1");
}

TEST_F(Feeds, EveryStockKeepsItsPlaceWhateverBecomesOfItsQuote) {
  // Doubled braces are literal ones in fmt, so only the innermost pair takes the given fields.
  const auto chart = [](std::string_view meta) {
    return ServerReply::json(fmt::format(R"({{"chart":{{"result":[{{"meta":{{{}}}}}]}}}})", meta));
  };
  // One reply for each symbol that is not blank, in the order of the symbols. This relies on the
  // quotes being requested one after another.
  serve(
      {chart(
           R"("regularMarketPrice":98.125,"chartPreviousClose":100,"previousClose":1,"shortName":"S&P","currency":"VND")"),
       {404},
       chart(R"("regularMarketPrice":103,"previousClose":99,"symbol":"Euro")"),
       chart(R"("regularMarketPrice":50,"chartPreviousClose":0)"),
       chart(R"("regularMarketPrice":50)"),
       chart(R"("regularMarketPrice":"50")"),
       ServerReply::json(R"({"chart":{"result":[]}})")});
  const auto offline = [](const char* symbol) { return FieldsAre(symbol, symbol, 0, 0, 0, "--", "Offline"); };
  // 98.125 against 100 is -1.875, rounded to -1.88 both as change and as percentage. The chart's
  // previous close wins over the plain one. A previous close of 0 gives a change of 50 but 0
  // percent, which avoids a division by zero, and a missing one gives no change. The name falls
  // back from shortName to the reply's symbol and then to the requested one.
  EXPECT_THAT(quotes({" ^gspc ", "đá/..", " ", "eurusd=x", "BRK.B", "BTC-USD", "a", "b"}),
              ElementsAre(FieldsAre("^GSPC", "S&P", 98.13, -1.88, -1.88, "VND", "09:00:00"), offline("ĐÁ/.."),
                          FieldsAre("EURUSD=X", "Euro", 103, 4, 4.04, "USD", "09:00:00"),
                          FieldsAre("BRK.B", "BRK.B", 50, 50, 0, "USD", "09:00:00"),
                          FieldsAre("BTC-USD", "BTC-USD", 50, 0, 0, "USD", "09:00:00"), offline("A"), offline("B")));
  EXPECT_EQ(server.requests().at(0).target, "/v8/finance/chart/%5EGSPC?interval=1d&range=2d");
  // The slash within the symbol is encoded, so the symbol remains a single path segment.
  EXPECT_EQ(server.requests().at(1).path(), "/v8/finance/chart/%C4%90%C3%81%2F..");

  // Only the first twenty entries count, blanks included: "last" is the twentieth and "ignored"
  // the twenty-first.
  std::vector<std::string> many(19, "");
  many.insert(many.end(), {"last", "ignored"});
  EXPECT_THAT(quotes(many), ElementsAre(offline("LAST")));
}

TEST_F(Feeds, ASilentServiceRunsIntoItsTimeLimit) {
  // Notes the limit that each service asks for, then passes the request on with 50 ms, so that the
  // test need not wait the limits out.
  struct Impatient : HttpTransport {
    explicit Impatient(HttpTransport& transport) : real(transport) {}
    Result<void> exchange(const HttpRequest& request, const HttpSink& sink) override {
      // Rounded up to whole seconds, so a limit that has already shrunk to 7.999 s still counts as
      // 8 s.
      limits.push_back(std::chrono::ceil<std::chrono::seconds>(request.timeout));
      HttpRequest hurried = request;
      hurried.timeout = 50ms;
      return real.exchange(hurried, sink);
    }
    HttpTransport& real;
    std::vector<std::chrono::seconds> limits;
  } http(app.http);
  serve({{200, "", {}, Delivery::Stall}});

  EXPECT_EQ(error_of(fetch_weather(http, app.clock, {})), "Lỗi kết nối thời tiết: operation timed out");
  EXPECT_EQ(error_of(search_weather_places(http, "x")), "Lỗi tìm kiếm địa điểm: operation timed out");
  EXPECT_EQ(fetch_stock_quotes(http, app.clock, std::vector<std::string>{"x"}).at(0).updated_at, "Offline");
  EXPECT_EQ(error_of(check_update_manifest(http, update_origin)),
            "Không thể kết nối máy chủ cập nhật: operation timed out");
  // In the order of the calls above: weather, places, stocks, updates. The four entries also show
  // that none of them tries again.
  EXPECT_THAT(http.limits, ElementsAre(8s, 8s, 6s, 10s));
}

// However it goes on, an answer is cut at 4 MiB and fails as a broken one does; the last good weather stands in.
TEST_F(Feeds, AnAnswerWithoutEndIsCutAtItsLimit) {
  const std::string too_large = "phản hồi của máy chủ vượt quá giới hạn 4 MB";
  serve_json(R"({"current":{"temperature_2m":30}})");
  // Stored for "Huế" alone. In the loop the default place therefore shows the error, and "Huế" its
  // last good report.
  const std::string report = must(weather("Huế"));
  // Covers a body without end, both chunked and not, and one of 300 MiB, so the limit holds
  // however the length is conveyed.
  for (const ServerReply& reply : {ServerReply::endless(/*chunked=*/true), ServerReply::endless(/*chunked=*/false),
                                   ServerReply::of_length(300 << 20)}) {
    serve({reply});
    EXPECT_EQ(error_of(weather()), "Lỗi đọc dữ liệu thời tiết: " + too_large);
    EXPECT_EQ(must(weather("Huế")), report);
    EXPECT_EQ(error_of(places("x")), too_large);  // as the search words every unreadable body
    EXPECT_EQ(quotes({"x"}).at(0).updated_at, "Offline");
    EXPECT_EQ(error_of(updates()), "Tệp manifest cập nhật không hợp lệ: " + too_large);
  }
}

TEST_F(Feeds, TheUpdateManifestIsReadInEitherForm) {
  // The version is a number, not text, so tag_name is used and loses its leading letters "vV".
  // "notes" wins over "body". The address is trimmed and normalised, which drops the default port
  // 443 and adds the slash.
  serve_json(fmt::format(
      R"({{"version":7,"tag_name":"vV2.10","notes":"Mới","body":"x","html_url":" {}:443 ","sha256":" ab "}})",
      download_origin));
  // 2.10 counts as newer than 2.4.6 because 10 is compared with 4 as a number.
  EXPECT_EQ(must(updates()),
            fmt::format(R"({{"current_version":"2.4.6","latest_version":"2.10","has_update":true,)"
                        R"("release_notes":"Mới","download_url":"{}/","sha256":"ab","checked_url":"{}/"}})",
                        download_origin, update_origin));
  EXPECT_EQ(server.requests().at(0).header("Cache-Control"), "no-cache");
  EXPECT_EQ(server.requests().at(0).header("User-Agent"), "Orvane/2.4.6");

  // Valid JSON that is not an object means no update, with the running version given as the
  // latest. The blank address falls back to the default manifest.
  serve_json("[]");
  EXPECT_THAT(must(json::from_text<UpdateCheckResult>(must(updates(" ")))),
              FieldsAre("2.4.6", "2.4.6", false, "Bản cập nhật cải thiện hiệu năng và sửa lỗi.", "", "",
                        addresses::update_manifest));
}

TEST_F(Feeds, TheUpdateCheckStaysOnTheMakersHosts) {
  const std::string refused = "Không thể kết nối máy chủ cập nhật: ";
  const std::string foreign = "Tên miền cập nhật 'evil.vn' không thuộc máy chủ tin cậy.";
  const auto hop = ServerReply::redirect(download_origin + "/next");
  const auto manifest = ServerReply::json("{}");
  // Four redirects are followed and the fifth is refused. An address starting with "//" keeps
  // HTTPS and fails on its host, while the plain local origin fails on its scheme. A foreign
  // download address is reported without the connection prefix, as the manifest itself did arrive.
  const std::vector<std::pair<std::vector<ServerReply>, std::string>> cases{
      {{hop, hop, hop, hop, manifest}, "(no error)"},
      {{hop, hop, hop, hop, hop, manifest}, refused + "Quá nhiều chuyển hướng khi kiểm tra cập nhật."},
      {{ServerReply::redirect("//evil.vn")}, refused + foreign},
      {{ServerReply::redirect(server.origin())}, refused + "Chỉ chấp nhận URL cập nhật giao thức HTTPS an toàn."},
      {{ServerReply::json(R"({"download_url":"https://EVIL.vn/setup.exe"})")}, foreign},
      {{{404}}, "Máy chủ cập nhật phản hồi mã lỗi HTTP 404."},
      {{{200, "oops"}}, "Tệp manifest cập nhật không hợp lệ: expected value at line 1 column 1"},
  };
  for (const auto& [replies, error] : cases) {
    serve(replies);
    EXPECT_EQ(error_of(updates()), error);
  }
}

TEST(UpdateAddress, MustBePlainHttpsOnAnAllowedHost) {
  const auto check = [](const char* pattern) {
    // fmt::runtime is needed because the pattern is not known at compile time.
    return error_of(validate_update_manifest_url(fmt::format(fmt::runtime(pattern), addresses::update_hosts[2])));
  };
  // Outer spaces, an upper-case scheme, another port, a path and a query are accepted. A password
  // without a user name already counts as login data.
  EXPECT_EQ(check(" HTTPS://{}:8443/any?thing "), "(no error)");
  EXPECT_EQ(check("{}/latest.json"), "URL manifest cập nhật không hợp lệ: relative URL without a base");
  EXPECT_EQ(check("https://:x@{}"), "URL cập nhật không được chứa thông tin đăng nhập.");
  // The host must match as a whole, so neither a subdomain nor a longer name that begins with it
  // will do. URL parsing treats the backslash as a slash, so the host ends there and the allowed
  // name falls into the path.
  for (const char* pattern : {"https://sub.{}", "https://{}.evil.vn", "https://evil.vn\\@{}"}) {
    EXPECT_THAT(check(pattern), HasSubstr("không thuộc máy chủ tin cậy")) << pattern;
  }
}

TEST(AppVersion, IsReadLenientlyAndComparedByNumber) {
  // The last field is false for a version with a pre-release suffix. A bare "-" or a "+" part does
  // not make it one. An empty part reads as 0, a fourth part is ignored, and a number too large
  // for its field also becomes 0.
  EXPECT_THAT(parse_app_version(" V1.2.3-rc1+x "), FieldsAre(1, 2, 3, false));
  EXPECT_THAT(parse_app_version("1..3.4-"), FieldsAre(1, 0, 3, true));
  EXPECT_THAT(parse_app_version("99999999999.1+7"), FieldsAre(0, 1, 0, true));
  // The numbers decide before the suffix does, so 2.4.7-beta is newer than 2.4.6, though
  // 2.4.6-beta is not.
  for (const char* newer : {"2.4.10", "2.5", "3", "2.4.7-beta"}) {
    EXPECT_GT(parse_app_version(newer), parse_app_version("2.4.6")) << newer;
  }
  for (const char* other : {"2.4.6", "2.4.6-beta", "2.4.6+build-7", "2.4.x", ""}) {
    EXPECT_LE(parse_app_version(other), parse_app_version("2.4.6")) << other;
  }
}

}  // namespace
}  // namespace orvane
