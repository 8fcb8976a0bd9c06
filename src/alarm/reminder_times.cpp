/*
 * Works out when an event's reminder falls due and which days have to be searched for such events.
 * The lead in seconds feeds both answers, so they agree on units and on a negative value counting
 * as zero.
 */
#include "alarm/reminder_times.h"

#include <algorithm>

#include "base/text.h"

namespace orvane {

static bool reminds_after(const CalendarEvent& event) {
  return event.alert_mode == "after";
}

std::optional<std::int64_t> occurrence_start_timestamp(Date date, std::string_view time, const Clock& clock) {
  const auto pieces = split(is_blank(time) ? "08:00" : trim(time), ':');
  if (pieces.size() < 2) return std::nullopt;
  const auto hour = parse_number<std::uint32_t>(pieces[0]), minute = parse_number<std::uint32_t>(pieces[1]);
  if (!hour || !minute) return std::nullopt;
  // Parts that are too large are lowered, not refused: "25:70" becomes 23:59, or 86340 seconds.
  const auto instants =
      clock.instants_of(date, static_cast<int>(std::min(*hour, 23u) * 3600 + std::min(*minute, 59u) * 60));
  return instants.empty() ? std::nullopt : std::optional(instants.front().seconds);
}

std::int64_t reminder_lead_seconds(const CalendarEvent& event) {
  // Any unit other than hour or day counts as minutes.
  const std::int64_t unit = event.alert_unit == "hour" ? 3600 : event.alert_unit == "day" ? seconds_per_day : 60;
  return std::max(event.alert_value, 0) * unit;
}

DuePeriod due_period(const CalendarEvent& event, std::int64_t start) {
  const std::int64_t lead = reminder_lead_seconds(event);
  const std::int64_t trigger = reminds_after(event) ? start + lead : start - lead;
  // For a 09:00 start, 30 minutes before gives 08:30 to 10:00, and 30 minutes after gives 09:30 to
  // 10:30.
  return {trigger, std::max(trigger, start) + 3600};
}

std::pair<Date, Date> reminder_window(std::span<const CalendarEvent> events, Date today) {
  constexpr std::int64_t most_days = 62;
  std::int64_t back = 1, ahead = 1;
  for (const CalendarEvent& event : events) {
    if (!event.alert_enabled) continue;
    std::int64_t& side = reminds_after(event) ? back : ahead;
    // Rounds the lead up to whole days and adds one: no lead gives 1, 90 minutes give 2.
    side = std::max(side, (reminder_lead_seconds(event) + seconds_per_day - 1) / seconds_per_day + 1);
  }
  return {today - std::min(back, most_days), today + std::min(ahead, most_days)};
}

}  // namespace orvane
