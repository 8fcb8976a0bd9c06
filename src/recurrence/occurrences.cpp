#include "recurrence/occurrences.h"

#include <fmt/core.h>

#include <algorithm>

#include "json/json.h"
#include "recurrence/schedule.h"

namespace orvane {
namespace {

constexpr int most_days_after_from = 1199;
constexpr int most_days_after_start = 3660;

// The days that all events are tested against, worked out once.
class Window {
 public:
  Window(Date from, Date to) {
    const int count = std::min(to - from, most_days_after_from) + 1;
    for (CalendarDay day(from); std::ssize(days_) < count; day.advance()) days_.push_back(day);
  }

  Date first() const { return days_.front().date; }
  Date last() const { return days_.back().date; }

  // Visits the first `most` days of the schedule between two dates, which may lie outside the window. Gives their
  // number.
  template <typename Visit>
  std::int64_t walk(const Schedule& schedule, Date from, Date to, std::int64_t most, Visit visit) const {
    std::int64_t count = 0;
    const auto test = [&](const CalendarDay& day) {
      if (!schedule.includes(day)) return;
      ++count;
      visit(day.date);
    };
    if (from >= first() && to <= last()) {
      for (int at = from - first(); at <= to - first() && count < most; ++at) test(days_[at]);
    } else if (from <= to) {
      CalendarDay day(from, schedule.is_lunar() ? CalendarDay::Lunar::Included : CalendarDay::Lunar::Skipped);
      for (int left = to - from; left >= 0 && count < most; --left, day.advance()) test(day);
    }
    return count;
  }

 private:
  std::vector<CalendarDay> days_;
};

struct Candidate {
  const CalendarEvent* event;
  Schedule schedule;
  Date last;
};

// The events whose span meets the range, by time of day.
std::vector<Candidate> candidates_among(std::span<const CalendarEvent> events, const Window& window, Date to) {
  std::vector<Candidate> candidates;
  for (const CalendarEvent& event : events) {
    const auto schedule = Schedule::of(event);
    if (!schedule) continue;
    Date horizon = window.last();
    if (event.recurring_limit > 0) horizon = std::max(horizon, schedule->first() + most_days_after_start);
    const Date last = std::min({schedule->last(), horizon, to});
    if (last >= window.first() && last >= schedule->first()) candidates.push_back({&event, *schedule, last});
  }
  std::ranges::stable_sort(candidates, {},
                           [](const Candidate& c) -> const std::string& { return c.event->event_time; });
  return candidates;
}

// How often the event may still occur from the window's first day on.
std::int64_t occurrences_left(const Candidate& candidate, const Window& window) {
  const Schedule& schedule = candidate.schedule;
  const std::int64_t limit = candidate.event->recurring_limit;
  const std::int64_t days = candidate.last - schedule.first() + 1;
  if (limit == 0 || limit >= days) return days;
  if (schedule.first() >= window.first()) return limit;
  return limit - window.walk(schedule, schedule.first(), window.first() - 1, limit, [](Date) {});
}

struct DayTexts {
  explicit DayTexts(Date date) : date(date), text(date.text()) {
    const LunarDate lunar = solar_to_lunar(date);
    lunar_label = fmt::format("{}/{}{} ÂL", lunar.day, lunar.month, lunar.is_leap ? "N" : "");
  }

  Date date;
  std::string text;
  std::string lunar_label;
};

EventOccurrence occurrence_on(const CalendarEvent& event, const DayTexts& day, const DoneOccurrences& done) {
  return {
      .event_id = event.id,
      .occurrence_date = day.text,
      .lunar_label = day.lunar_label,
      .title = event.title,
      .description = event.description,
      .event_time = event.event_time,
      .duration_minutes = event.duration_minutes,
      .is_all_day = event.is_all_day,
      .calendar_type = event.calendar_type,
      .recurrence_type = event.recurrence_type,
      .icon_key = event.icon_key,
      .color = event.color,
      .location = event.location,
      .meeting_url = event.meeting_url,
      .is_done = !done.empty() && done.contains({event.id, day.text}),
      .is_locked = event.is_locked,
      .alert_enabled = event.alert_enabled,
      .attachments = event.attachments,
  };
}

template <typename Take>
void build_each(const std::vector<EventDay>& found, const DoneOccurrences& done, Take take) {
  std::optional<DayTexts> day;
  for (const auto& [event, date] : found) {
    if (!day || day->date != date) day.emplace(date);
    take(occurrence_on(*event, *day, done));
  }
}

std::vector<EventDay> find_between_texts(std::span<const CalendarEvent> events, std::string_view from,
                                         std::string_view to) {
  const auto first = parse_solar_date(from), last = parse_solar_date(to);
  return first && last ? find_event_days(events, *first, *last) : std::vector<EventDay>();
}

}  // namespace

std::vector<EventDay> find_event_days(std::span<const CalendarEvent> events, Date from, Date to) {
  if (to < from || events.empty()) return {};
  const Window window(from, to);
  std::vector<EventDay> found;
  for (const Candidate& candidate : candidates_among(events, window, to)) {
    window.walk(candidate.schedule, std::max(from, candidate.schedule.first()), candidate.last,
                occurrences_left(candidate, window), [&](Date date) {
                  found.push_back({candidate.event, date});
                });
  }
  std::ranges::stable_sort(found, {}, &EventDay::date);
  return found;
}

std::vector<EventOccurrence> expand_occurrences(std::span<const CalendarEvent> events, const DoneOccurrences& done,
                                                std::string_view from, std::string_view to) {
  const std::vector<EventDay> found = find_between_texts(events, from, to);
  std::vector<EventOccurrence> occurrences;
  occurrences.reserve(found.size());
  build_each(found, done, [&](EventOccurrence&& occurrence) { occurrences.push_back(std::move(occurrence)); });
  return occurrences;
}

std::string expand_occurrences_as_json(std::span<const CalendarEvent> events, const DoneOccurrences& done,
                                       std::string_view from, std::string_view to) {
  constexpr std::size_t usual_bytes_each = 512;
  const std::vector<EventDay> found = find_between_texts(events, from, to);
  std::string text = "[";
  text.reserve(found.size() * usual_bytes_each);
  build_each(found, done, [&](const EventOccurrence& occurrence) {
    if (text.size() > 1) text += ',';
    text += json::to_text(occurrence);
  });
  text += ']';
  return text;
}

EventOccurrence build_occurrence(const CalendarEvent& event, Date date, const DoneOccurrences& done) {
  return occurrence_on(event, DayTexts(date), done);
}

}  // namespace orvane
