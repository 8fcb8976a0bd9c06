/*
 * Turns the system's running totals into load, memory use and transfer rates. Each sample is
 * compared with the one before it, which the sampler keeps along with its time. Shared use goes
 * through a lock, so callers also share that baseline: a rate covers the time since anyone last
 * asked.
 */
#include "feeds/system_monitor.h"

#include <algorithm>
#include <utility>

#include "feeds/rounding.h"

namespace orvane {
namespace {

constexpr double kibibyte = 1024;
constexpr double mebibyte = 1024 * kibibyte;
constexpr double gibibyte = 1024 * mebibyte;

// A total falls when a process ends or an adapter is reset.
double growth(std::uint64_t before, std::uint64_t now) {
  // The subtraction is unsigned and would wrap to a huge number if the total had fallen.
  return now > before ? static_cast<double>(now - before) : 0;
}

// A total of 0 is one that could not be read, not a starting point.
double disk_growth(std::uint64_t before, std::uint64_t now) {
  return before == 0 ? 0 : growth(before, now);
}

// `direction` selects received or sent bytes, so one loop serves both.
double network_growth(const SystemCounters& before, const SystemCounters& now, std::uint64_t Traffic::*direction) {
  double sum = 0;
  for (const auto& [name, traffic] : now.network_interfaces) {
    const auto known = before.network_interfaces.find(name);
    // A newly seen adapter is left out, or its whole total so far would count as traffic of this
    // interval.
    if (known != before.network_interfaces.end()) sum += growth(known->second.*direction, traffic.*direction);
  }
  return sum;
}

}  // namespace

SystemMetrics SystemSampler::sample(SystemCounters now, std::chrono::steady_clock::time_point time) {
  // The first sample is compared with itself, so every growth in it is 0.
  const SystemCounters before = std::exchange(previous_, now).value_or(now);
  // The floor keeps close calls from inflating rates: 1 MiB within 0.1 s shows as 4 MB/s, not 10.
  const double seconds = std::max(0.25, std::chrono::duration<double>(time - previous_time_).count());
  previous_time_ = time;

  // Two calls within one tick tell nothing new about the load.
  if (const double ticks = growth(before.cpu_ticks, now.cpu_ticks); ticks > 0) {
    // With 400 ticks gone by, 300 of them idle, the load is 25. The result stays at 0 if idle
    // ticks grew by more than the total.
    cpu_usage_ = std::max(0.0, 100 - 100 * growth(before.cpu_idle_ticks, now.cpu_idle_ticks) / ticks);
  }
  const auto memory = static_cast<double>(now.memory_bytes);
  // Used here as a subtraction that stops at 0.
  const double used = growth(now.available_memory_bytes, now.memory_bytes);
  return {.cpu_usage = to_tenths(cpu_usage_),
          .ram_used_gb = to_hundredths(used / gibibyte),
          .ram_total_gb = to_hundredths(memory / gibibyte),
          .ram_percent = memory > 0 ? to_tenths(used / memory * 100) : 0,
          .disk_read_mb_s = to_hundredths(disk_growth(before.disk.bytes_in, now.disk.bytes_in) / mebibyte / seconds),
          .disk_write_mb_s = to_hundredths(disk_growth(before.disk.bytes_out, now.disk.bytes_out) / mebibyte / seconds),
          .net_rx_kb_s = to_tenths(network_growth(before, now, &Traffic::bytes_in) / kibibyte / seconds),
          .net_tx_kb_s = to_tenths(network_growth(before, now, &Traffic::bytes_out) / kibibyte / seconds),
          .uptime_secs = now.uptime_seconds};
}

Result<SystemMetrics> sample_system_metrics(SystemMonitorState& state) {
  // Held until the return, so counters are read and stored in the same order across threads.
  const auto sampler = TRY(state.lock());
  return sampler->sample(read_system_counters(), std::chrono::steady_clock::now());
}

}  // namespace orvane
