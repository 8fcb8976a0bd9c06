/*
 * Declares the system metrics, their JSON form and the sampler that derives them from successive
 * counter readings. The sampler carries state between calls, so one instance has to be kept and
 * reused; a fresh one reports no load and no rates.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/guarded.h"
#include "json/record.h"
#include "platform/system_counters.h"

namespace orvane {

struct SystemMetrics {
  // In percent, rounded to tenths.
  double cpu_usage = 0;
  // Gigabytes, megabytes and kilobytes here are powers of 1024.
  double ram_used_gb = 0;
  double ram_total_gb = 0;
  double ram_percent = 0;
  double disk_read_mb_s = 0;
  double disk_write_mb_s = 0;
  double net_rx_kb_s = 0;
  double net_tx_kb_s = 0;
  std::uint64_t uptime_secs = 0;
};

// clang-format off
template <>
inline constexpr auto json::form<SystemMetrics> = json::record("SystemMetrics",
    json::field<&SystemMetrics::cpu_usage>("cpu_usage"),
    json::field<&SystemMetrics::ram_used_gb>("ram_used_gb"),
    json::field<&SystemMetrics::ram_total_gb>("ram_total_gb"),
    json::field<&SystemMetrics::ram_percent>("ram_percent"),
    json::field<&SystemMetrics::disk_read_mb_s>("disk_read_mb_s"),
    json::field<&SystemMetrics::disk_write_mb_s>("disk_write_mb_s"),
    json::field<&SystemMetrics::net_rx_kb_s>("net_rx_kb_s"),
    json::field<&SystemMetrics::net_tx_kb_s>("net_tx_kb_s"),
    json::field<&SystemMetrics::uptime_secs>("uptime_secs"));
// clang-format on

// Turns running totals into rates since the previous sample. The first sample has none.
class SystemSampler {
 public:
  // Counters and time are passed in, so the arithmetic does not depend on the live system.
  SystemMetrics sample(SystemCounters counters, std::chrono::steady_clock::time_point time);

 private:
  // Empty until the first sample.
  std::optional<SystemCounters> previous_;
  std::chrono::steady_clock::time_point previous_time_;
  // Kept unrounded, and reported again when no processor ticks have passed since the last call.
  double cpu_usage_ = 0;
};

// Shared by every page that asks.
using SystemMonitorState = Guarded<SystemSampler>;

// Reads the live counters; the only error it passes on is that of taking the lock.
Result<SystemMetrics> sample_system_metrics(SystemMonitorState& state);

}  // namespace orvane
