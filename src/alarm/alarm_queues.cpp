/*
 * Keeps reminders in two lists, one for the popup's page to collect and one for snoozed reminders
 * that wait for their time. Each call holds its queue's mutex until it returns, so adding and
 * taking cannot interleave.
 */
#include "alarm/alarm_queues.h"

#include <algorithm>

#include "json/value.h"

namespace orvane {

PendingAlarmQueue::PendingAlarmQueue() = default;
PendingAlarmQueue::~PendingAlarmQueue() = default;

void PendingAlarmQueue::push(const AlarmPayload& payload) {
  constexpr std::size_t capacity = 24;
  const std::lock_guard held(mutex_);
  waiting_.push_back(payload);
  // Checked after the insert, so the 25th waiting reminder pushes out the first.
  if (waiting_.size() > capacity) waiting_.erase(waiting_.begin());
}

AlarmPayload PendingAlarmQueue::take() {
  const std::lock_guard held(mutex_);
  if (waiting_.empty()) return nullptr;
  AlarmPayload oldest = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  return oldest;
}

struct SnoozeQueue::SnoozeEntry {
  std::int64_t due_at;
  AlarmPayload payload;
};

// Defaulted here because the vector needs SnoozeEntry to be complete.
SnoozeQueue::SnoozeQueue() = default;
SnoozeQueue::~SnoozeQueue() = default;

void SnoozeQueue::snooze(const AlarmPayload& payload, std::uint32_t minutes, std::int64_t now) {
  const std::lock_guard held(mutex_);
  // 0 minutes count as 1 and 500 as 240, which is 14400 seconds from now.
  entries_.push_back({now + std::clamp(minutes, 1u, 240u) * 60, payload});
}

std::vector<AlarmPayload> SnoozeQueue::take_due(std::int64_t now) {
  const auto is_due = [now](const SnoozeEntry& entry) { return entry.due_at <= now; };
  const std::lock_guard held(mutex_);
  std::vector<AlarmPayload> due;
  for (SnoozeEntry& entry : entries_) {
    if (is_due(entry)) due.push_back(std::move(entry.payload));
  }
  // The same test picks exactly the entries whose payloads the loop has moved out; due_at is
  // untouched by that move.
  std::erase_if(entries_, is_due);
  return due;
}

}  // namespace orvane
