#pragma once

#include <functional>
#include <map>
#include <string>

#include "alarm/alarm_queues.h"
#include "base/clock.h"
#include "base/stop_signal.h"
#include "records/done_occurrences.h"
#include "records/event.h"

namespace orvane {

class Database;
struct CalendarRecords;
struct EventDay;

// Fires reminders, their repeats and the snoozes whose time has come. What has fired is remembered for this run only.
class AlarmDaemon {
 public:
  // Called with no lock held.
  using ShowPopup = std::function<void(const AlarmPayload&)>;

  AlarmDaemon(Database& db, const Clock& clock, SnoozeQueue& snoozes, ShowPopup show)
      : db_(db), clock_(clock), snoozes_(snoozes), show_(std::move(show)) {}

  void tick();
  // The body of its thread: one tick in every ten-second slot of the clock.
  void run(const StopSignal& quitting);

 private:
  struct FiredAlarmMark {
    std::int32_t times_fired = 0;
    std::int64_t last_fired = 0;
    std::int64_t due_until = 0;
  };

  std::vector<AlarmPayload> collect(const CalendarRecords& calendar, Instant now);
  // Null unless the reminder fires at this moment.
  AlarmPayload fire(const EventDay& occurrence, std::int64_t now);
  void prune_fired_alarm_marks(std::int64_t now);

  Database& db_;
  const Clock& clock_;
  SnoozeQueue& snoozes_;
  ShowPopup show_;
  std::map<std::string, FiredAlarmMark> marks_;
};

}  // namespace orvane
