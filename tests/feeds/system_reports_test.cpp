/*
 * Checks the figures reported about the computer and the app. SystemSampler is fed made-up
 * counters and times, so that its rates can be worked out by hand, while the two commands run
 * through a TestApp.
 */
#include <gmock/gmock.h>

#include "app_support/test_app.h"
#include "feeds/diagnostics.h"
#include "feeds/system_monitor.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;

constexpr std::uint64_t kibibyte = 1024;
constexpr std::uint64_t mebibyte = 1024 * kibibyte;

TEST(SystemMetrics, RatesComeFromTheGrowthSinceThePreviousSample) {
  SystemSampler sampler;
  std::chrono::steady_clock::time_point time;
  // The first sample has nothing to compare with, so its rates are 0. Memory needs no earlier
  // sample: 8192 - 7168 MiB is 1 GB used, or 12.5 percent.
  SystemCounters counters{
      500, 1000, {9 * mebibyte, 9 * mebibyte}, {{"wifi", {kibibyte, kibibyte}}}, 8192 * mebibyte, 7168 * mebibyte, 42};
  EXPECT_EQ(json::to_text(sampler.sample(counters, time)),
            R"({"cpu_usage":0.0,"ram_used_gb":1.0,"ram_total_gb":8.0,"ram_percent":12.5,"disk_read_mb_s":0.0,)"
            R"("disk_write_mb_s":0.0,"net_rx_kb_s":0.0,"net_tx_kb_s":0.0,"uptime_secs":42})");

  // A process has ended, and an adapter with a past has appeared.
  counters.cpu_idle_ticks += 200;
  // Of 300 ticks 200 were idle, which leaves 33.3 percent busy. Over 3 s, 1 MiB read gives 0.33,
  // and the fallen write counter gives 0. Wifi received 10 KiB, or 3.3 per second, and the new
  // adapter's total is not taken for growth.
  counters.cpu_ticks += 300;
  counters.disk = {10 * mebibyte, 8 * mebibyte};
  counters.network_interfaces = {{"wifi", {11 * kibibyte, 4 * kibibyte}}, {"vpn", {mebibyte, mebibyte}}};
  EXPECT_THAT(sampler.sample(counters, time += 3s), FieldsAre(33.3, 1, 8, 12.5, 0.33, 0, 3.3, 1, 42));

  // Too soon to divide by, and within one tick of the processor.
  counters.disk.bytes_out += mebibyte;
  counters.memory_bytes = 0;
  // 1 MiB written gives 4 MB/s, as if 0.25 s had passed rather than 1 ms. Without new ticks the
  // processor keeps its last value, and a memory total of 0 gives zeros.
  EXPECT_THAT(sampler.sample(counters, time += 1ms), FieldsAre(33.3, 0, 0, 0, 0, 4, 0, 0, 42));
}

TEST(SystemMetrics, TheCommandReadsThisComputer) {
  const auto metrics = TestApp().call_for<SystemMetrics>("get_system_metrics");
  EXPECT_GT(metrics.ram_total_gb, metrics.ram_used_gb);
  EXPECT_GT(metrics.ram_used_gb, 0);
}

TEST(Diagnostics, ReportsTheSystemAndWhatIsStored) {
  TestApp app;
  const auto events = must(app.db().list_events()).size();
  const auto notes = must(app.db().list_notes()).size();
  must(app.db().save_note({}));
  // Measured after the note is saved, since that write can enlarge the log.
  const auto bytes = file_size(app.data_dir() / "orvane.db") + file_size(app.data_dir() / "orvane.db-wal");
  EXPECT_THAT(app.call_for<DiagnosticsReport>("get_diagnostics_report"),
              FieldsAre("2.4.6", "2025-06-15T09:00:00+07:00", "Windows 11 (Build 22631)", 22631, false, true, "full",
                        bytes / 1024, events, notes + 1, 6, path_text(app.data_dir())));
}

}  // namespace
}  // namespace orvane
