#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace orvane {

struct Traffic {
  std::uint64_t bytes_in = 0;
  std::uint64_t bytes_out = 0;
};

// Running totals, of which only the growth means something. What the system will not tell is 0.
struct SystemCounters {
  std::uint64_t cpu_idle_ticks = 0;
  std::uint64_t cpu_ticks = 0;
  Traffic disk;
  std::map<std::string, Traffic> network_interfaces;

  std::uint64_t memory_bytes = 0;
  std::uint64_t available_memory_bytes = 0;
  std::uint64_t uptime_seconds = 0;
};

SystemCounters read_system_counters();

}  // namespace orvane
