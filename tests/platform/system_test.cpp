/*
 * Link opening runs against a fake desktop that records what reaches it, and describing a Windows
 * version needs only numbers, so both are checked case by case. The remaining tests ask the real
 * system, where values differ between machines, and so mostly compare them with each other or with
 * loose bounds. The last one changes the environment of the test process and takes its variable
 * out again.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/desktop.h"
#include "platform/external_link.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/system_clock.h"
#include "platform/system_counters.h"
#include "support/fake_desktop.h"
#include "support/results.h"

namespace orvane {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(ExternalLink, OnlyPlainWebAndMailLinksReachTheSystem) {
  const std::string invalid = "Đường dẫn không hợp lệ.";
  const std::string unsafe = "Chỉ cho phép mở liên kết an toàn (http, https hoặc mailto).";
  const std::string signed_in = "Không cho phép mở đường dẫn chứa thông tin đăng nhập.";
  // The part before the x's has 13 characters, so this link has exactly 2048, the most that is
  // accepted; one more x makes it invalid.
  const std::string longest = "https://a.vn/" + std::string(2048 - 13, 'x');
  for (const auto& [link, expected] : Cases{
           {"\u00A0HTTPS://Example.COM\n", "https://example.com/"},
           {"mailto:ai:x@b.vn", "mailto:ai:x@b.vn"},
           {longest, longest},
           {longest + "x", invalid},
           {"  ", invalid},
           {"example.com", invalid},
           {"https://a.vn/\tx", invalid},
           {"https://a.vn/\u0085x", invalid},
           {"file:///C:/Windows/notepad.exe", unsafe},
           {"C:\\Windows\\notepad.exe", unsafe},
           {"javascript:alert(1)", unsafe},
           {"https://bank.vn@a.vn", signed_in},
           {"http://:password@a.vn", signed_in},
       }) {
    FakeDesktop desktop;
    const auto outcome = open_external_url(desktop, link);
    // Opened links and the error share one string, so a refused link that was opened all the same
    // would fail too.
    EXPECT_EQ(join(desktop.opened, "") + (outcome ? "" : outcome.error()), expected) << link;
  }

  FakeDesktop broken;
  broken.on_open = [](const std::string&) { return fail("no browser"); };
  EXPECT_EQ(error_of(open_external_url(broken, "https://a.vn")), "Không thể mở liên kết: no browser");
}

TEST(WindowsEnv, NamesEachVersionAndItsRenderMode) {
  using testing::FieldsAre;
  // The Windows 11 flag is expected from the name, and the space after 11 matters: "Windows 11
  // (Build 22000)" sets it, "Windows 11.0 (Build 30000)" does not.
  const auto expect = [](unsigned major, unsigned minor, unsigned build, const char* name, const char* mode) {
    EXPECT_THAT(
        describe_windows(major, minor, build, true),
        FieldsAre(name, major, minor, build, major < 10, contains(name, "Windows 11 "), true, major >= 10, mode));
    // With the last argument false the version no longer counts, and the mode is lite.
    EXPECT_EQ(describe_windows(major, minor, build, false).recommended_render_mode, "lite");
  };
  expect(6, 0, 6002, "Windows 6.0 (Build 6002)", "lite");
  expect(6, 1, 7601, "Windows 7 SP1 (Build 7601)", "lite");
  expect(6, 2, 9200, "Windows 8 (Build 9200)", "balanced");
  expect(6, 3, 9600, "Windows 8.1 (Build 9600)", "balanced");
  expect(10, 0, 21999, "Windows 10 (Build 21999)", "full");
  // Windows 11 still reports major version 10, so the build alone tells it from Windows 10.
  expect(10, 0, 22000, "Windows 11 (Build 22000)", "full");
  expect(11, 0, 30000, "Windows 11.0 (Build 30000)", "full");
}

TEST(System, DescribesItself) {
  const auto desktop = make_system_desktop();
  EXPECT_GT(desktop->windows_env().major, 0u);
  EXPECT_EQ(desktop->work_area(), (Rect{0, 0, 1920, 1080}));  // the screen of scripts/sandbox

  const SystemCounters counters = read_system_counters();
  EXPECT_GT(counters.cpu_ticks, counters.cpu_idle_ticks);
  EXPECT_GT(counters.memory_bytes, counters.available_memory_bytes);
  EXPECT_GT(counters.available_memory_bytes, 0u);
  EXPECT_GT(counters.uptime_seconds, 0u);
  EXPECT_FALSE(counters.network_interfaces.empty());

  EXPECT_GT(system_clock().today().ymd().year, 2023);
  // The outer two lie about 28,500 years either side of zero, far from the years that zone rules
  // are written for; the offset must still stay below a day.
  for (const std::int64_t seconds : {-900'000'000'000, std::int64_t{-1}, 900'000'000'000}) {
    EXPECT_LT(std::abs(system_clock().utc_offset_at({seconds})), seconds_per_day);
  }
}

TEST(System, KnowsItsProcessAndFolders) {
  EXPECT_EQ(must(executable_path()).stem(), "platform_tests");
  // GoogleTest's list begins with the program's own name, which the function leaves out.
  EXPECT_EQ(command_line_arguments().size(), testing::internal::GetArgvs().size() - 1);
  EXPECT_EQ(must(app_data_folder()).filename(), "vn.orvane.pro");
  EXPECT_NE(must(app_data_folder()), must(local_data_folder()));

  must(set_environment_variable("WEBVIEW2_USER_DATA_FOLDER", "thư mục"));
  EXPECT_EQ(environment_variable("WEBVIEW2_USER_DATA_FOLDER"), "thư mục");
  must(remove_inherited_variables());
  EXPECT_EQ(environment_variable("WEBVIEW2_USER_DATA_FOLDER"), std::nullopt);
}

}  // namespace
}  // namespace orvane
