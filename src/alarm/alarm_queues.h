#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "json/forward.h"

// Both queues live in memory only and are safe from any thread.
namespace orvane {

// One reminder as the popup shows it. Free JSON, since a page may snooze any value.
using AlarmPayload = json::Value;

// The reminders that the popup's page has yet to take.
class PendingAlarmQueue {
 public:
  PendingAlarmQueue();
  ~PendingAlarmQueue();

  // Keeps the newest 24.
  void push(const AlarmPayload& payload);
  // The oldest, or null.
  AlarmPayload take();

 private:
  std::mutex mutex_;
  std::vector<AlarmPayload> waiting_;
};

class SnoozeQueue {
 public:
  SnoozeQueue();
  ~SnoozeQueue();

  // For at least a minute and at most four hours. Times are Unix seconds.
  void snooze(const AlarmPayload& payload, std::uint32_t minutes, std::int64_t now);
  // In the order in which they were snoozed.
  std::vector<AlarmPayload> take_due(std::int64_t now);

 private:
  struct SnoozeEntry;
  std::mutex mutex_;
  std::vector<SnoozeEntry> entries_;
};

}  // namespace orvane
