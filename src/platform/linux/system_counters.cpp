#include "platform/system_counters.h"

#include <algorithm>
#include <numeric>

#include "base/text.h"
#include "platform/file_system.h"

namespace orvane {
namespace {

// A file of /proc whose lines are a name and numbers.
class Table {
 public:
  explicit Table(const char* path) : text_(read_file(path).value_or("")) {}

  std::vector<std::string_view> lines() const { return split(text_, '\n'); }

  // Padded with zeros, for the columns that this kernel does not have.
  static std::vector<std::uint64_t> numbers(std::string_view line) {
    std::vector<std::uint64_t> found;
    for (const auto word : split(line, ' ')) {
      if (const auto number = parse_number<std::uint64_t>(word)) found.push_back(*number);
    }
    found.resize(16);
    return found;
  }

  std::vector<std::uint64_t> row(std::string_view name) const {
    const auto all = lines();
    const auto line = std::ranges::find_if(all, [&](std::string_view text) { return text.starts_with(name); });
    return numbers(line == all.end() ? "" : *line);
  }

 private:
  std::string text_;
};

}  // namespace

SystemCounters read_system_counters() {
  SystemCounters counters;
  // user, nice, system, idle, iowait, irq, softirq, steal; the guest columns repeat the first two.
  const auto ticks = Table("/proc/stat").row("cpu ");
  counters.cpu_idle_ticks = ticks[3] + ticks[4];
  counters.cpu_ticks = std::accumulate(ticks.begin(), ticks.begin() + 8, std::uint64_t{0});

  // The counters of other users' processes are closed to us; these cover the whole system, in KiB.
  const Table paging("/proc/vmstat");
  counters.disk = {paging.row("pgpgin ")[0] * 1024, paging.row("pgpgout ")[0] * 1024};

  const Table devices("/proc/net/dev");
  for (const auto line : devices.lines()) {
    const auto device = split_once(line, ':');
    if (!device) continue;
    const auto columns = Table::numbers(device->second);
    counters.network_interfaces[std::string(trim(device->first))] = {columns[0], columns[8]};
  }

  const Table memory("/proc/meminfo");
  counters.memory_bytes = memory.row("MemTotal:")[0] * 1024;
  counters.available_memory_bytes = memory.row("MemAvailable:")[0] * 1024;

  const std::string uptime = read_file("/proc/uptime").value_or("");
  counters.uptime_seconds = parse_number<std::uint64_t>(split(uptime, '.').front()).value_or(0);
  return counters;
}

}  // namespace orvane
