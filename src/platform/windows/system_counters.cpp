#include "platform/system_counters.h"

#include <ws2tcpip.h>

#include <span>
#include <vector>

#include "platform/windows/win32.h"

// These need windows.h and ws2tcpip.h before them.
#include <iphlpapi.h>
#include <psapi.h>

namespace orvane {
namespace {

std::uint64_t ticks(FILETIME time) {
  return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

Traffic traffic_of_all_processes() {
  std::vector<DWORD> ids(8192);
  DWORD size = 0;
  EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &size);
  ids.resize(size / sizeof(DWORD));

  Traffic sum;
  for (const DWORD id : ids) {
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    IO_COUNTERS counters{};
    if (!process || !GetProcessIoCounters(process.get(), &counters)) continue;
    sum.bytes_in += counters.ReadTransferCount;
    sum.bytes_out += counters.WriteTransferCount;
  }
  return sum;
}

std::map<std::string, Traffic> traffic_of_interfaces() {
  MIB_IF_TABLE2* table = nullptr;
  if (GetIfTable2(&table) != NO_ERROR) return {};
  std::map<std::string, Traffic> interfaces;
  for (const MIB_IF_ROW2& row : std::span(+table->Table, table->NumEntries)) {
    // Each filter driver of an adapter has a row that repeats the adapter's bytes.
    if (row.InterfaceAndOperStatusFlags.FilterInterface) continue;
    interfaces[std::to_string(row.InterfaceLuid.Value)] = {row.InOctets, row.OutOctets};
  }
  FreeMibTable(table);
  return interfaces;
}

}  // namespace

SystemCounters read_system_counters() {
  FILETIME idle{}, kernel_with_idle{}, user{};
  GetSystemTimes(&idle, &kernel_with_idle, &user);
  MEMORYSTATUSEX memory{.dwLength = sizeof memory};
  GlobalMemoryStatusEx(&memory);
  return {.cpu_idle_ticks = ticks(idle),
          .cpu_ticks = ticks(kernel_with_idle) + ticks(user),
          .disk = traffic_of_all_processes(),
          .network_interfaces = traffic_of_interfaces(),
          .memory_bytes = memory.ullTotalPhys,
          .available_memory_bytes = memory.ullAvailPhys,
          .uptime_seconds = GetTickCount64() / 1000};
}

}  // namespace orvane
