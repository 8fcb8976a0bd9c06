/*
 * Finds the days on which events fall within a date range and gives them as pairs, as records or
 * as JSON text. Each event becomes a candidate with its schedule and the last day worth testing,
 * and all candidates share one Window of days built in advance. Candidates are put in order of
 * time first and the found days in order of date afterwards; the second sort is stable, so both
 * orders hold in the result. The pairs point into the caller's events, which have to outlive them.
 */
#include "recurrence/occurrences.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "json/json.h"
#include "recurrence/schedule.h"

namespace orvane {
namespace {

// Counted from the first day, so a window holds at most 1200 days.
constexpr int most_days_after_from = 1199;
constexpr int most_days_after_start = 3660;

// The days that all events are tested against, worked out once.
class Window {
 public:
  // Needs from <= to, which find_event_days checks first: with no days, first() and last() would
  // read an empty vector.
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
    // A range wholly inside the window reads the days already built. One that reaches outside on
    // either side builds its days afresh, and one that ends before it starts visits nothing.
    if (from >= first() && to <= last()) {
      for (int at = from - first(); at <= to - first() && count < most; ++at) test(days_[at]);
    } else if (from <= to) {
      // Schedule::includes reads the lunar fields only for a lunar schedule, so a solar one can do
      // without them.
      CalendarDay day(from, schedule.is_lunar() ? CalendarDay::Lunar::Included : CalendarDay::Lunar::Skipped);
      for (int left = to - from; left >= 0 && count < most; --left, day.advance()) test(day);
    }
    return count;
  }

 private:
  std::vector<CalendarDay> days_;
};

// `event` points into the caller's list, and `last` is the last day to test, itself included.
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
    // For a range of 2000 days, an event without a limit is followed to day 1199. One with a limit
    // that starts on the first day has its horizon at day 3660, so `to` is what stops it.
    if (event.recurring_limit > 0) horizon = std::max(horizon, schedule->first() + most_days_after_start);
    const Date last = std::min({schedule->last(), horizon, to});
    if (last >= window.first() && last >= schedule->first()) candidates.push_back({&event, *schedule, last});
  }
  // Times are compared as text. Events with equal times keep their order in the list.
  std::ranges::stable_sort(candidates, {},
                           [](const Candidate& c) -> const std::string& { return c.event->event_time; });
  return candidates;
}

// How often the event may still occur from the window's first day on.
std::int64_t occurrences_left(const Candidate& candidate, const Window& window) {
  const Schedule& schedule = candidate.schedule;
  const std::int64_t limit = candidate.event->recurring_limit;
  const std::int64_t days = candidate.last - schedule.first() + 1;
  // An event falls at most once on a day, so a limit that is no smaller than the number of days
  // can't be reached, and the past needs no counting.
  if (limit == 0 || limit >= days) return days;
  if (schedule.first() >= window.first()) return limit;
  // A daily event with a limit of 10 that starts 4 days before the window has used 4 and has 6
  // left. The walk stops at the limit, so the result is never below 0.
  return limit - window.walk(schedule, schedule.first(), window.first() - 1, limit, [](Date) {});
}

struct DayTexts {
  explicit DayTexts(Date date) : date(date), text(date.text()) {
    const LunarDate lunar = solar_to_lunar(date);
    // Day 15 of month 8 gives "15/8 ÂL", and in a leap month "15/8N ÂL".
    lunar_label = fmt::format("{}/{}{} ÂL", lunar.day, lunar.month, lunar.is_leap ? "N" : "");
  }

  Date date;
  std::string text;
  std::string lunar_label;
};

// What an occurrence has of its event.
EventOccurrence occurrence_of(const CalendarEvent& event) {
  return {
      .event_id = event.id,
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
      .is_locked = event.is_locked,
      .alert_enabled = event.alert_enabled,
      .attachments = event.attachments,
  };
}

// What it has of its day: the fields that OccurrencesText writes afresh for each day.
constexpr std::array<std::string_view, 3> day_fields{"occurrence_date", "lunar_label", "is_done"};

// Needs event_id to be set, as is_done is looked up by event and date. A field written here must
// also stand in day_fields, or the JSON text would carry its default value on each day.
void take_day(EventOccurrence& occurrence, const DayTexts& day, const DoneOccurrences& done) {
  occurrence.occurrence_date = day.text;
  occurrence.lunar_label = day.lunar_label;
  occurrence.is_done = !done.empty() && done.contains({occurrence.event_id, day.text});
}

EventOccurrence occurrence_on(const CalendarEvent& event, const DayTexts& day, const DoneOccurrences& done) {
  EventOccurrence occurrence = occurrence_of(event);
  take_day(occurrence, day, done);
  return occurrence;
}

// Walks the found days in order, working out each date's texts once.
template <typename Take>
void for_each_day(const std::vector<EventDay>& found, Take take) {
  std::optional<DayTexts> day;
  for (const auto& [event, date] : found) {
    // Comparing with the previous date is enough, because the found days are sorted by date.
    // `take` must not keep the reference, as the next date replaces the texts.
    if (!day || day->date != date) day.emplace(date);
    take(*event, *day);
  }
}

// The JSON text of occurrences of `events`, as json::to_text writes them. An event that falls on many days would have
// its title, attachments and the rest written again on each of them, so the runs of fields between its day's own are
// kept as text from its first day.
class OccurrencesText {
 public:
  // Keeps a view of the events and a reference to `done`, so both must outlive this object.
  // `count` only sizes the buffer.
  OccurrencesText(std::span<const CalendarEvent> events, const DoneOccurrences& done, std::size_t count)
      : events_(events), done_(done), runs_(events.size()) {
    constexpr std::size_t usual_bytes_each = 400;
    text_.reserve(count * usual_bytes_each);
    text_ += '[';
  }

  void add(const CalendarEvent& event, const DayTexts& day) {
    // The place comes from the address, so `event` must be an element of events_ itself and not a
    // copy.
    std::vector<std::string>& runs = runs_[&event - events_.data()];
    // Empty means not built yet: event_id is no day field, so a built list has at least one run.
    if (runs.empty()) runs = runs_of(event);
    day_only_.event_id = event.id;
    take_day(day_only_, day, done_);
    // The text begins with "[", so a size above 1 means that an object already stands before this
    // one.
    text_ += text_.size() > 1 ? ",{" : "{";
    std::size_t run = 0;
    for (std::size_t at = 0; at < fields.size(); ++at) {
      if (at > 0) text_ += ',';
      if (!is_day_field[at]) {
        // One run covers several fields, and the inner loop skips the others. As the form stands
        // there are three: event_id, then title to meeting_url, then is_locked to attachments.
        text_ += runs[run++];
        while (at + 1 < fields.size() && !is_day_field[at + 1]) ++at;
        continue;
      }
      json::Writer value;
      fields[at].write(value, &day_only_);
      text_.append(1, '"').append(fields[at].name).append("\":").append(value.take());
    }
    text_ += '}';
  }

  // To be called once, at the end, since it moves the text out.
  std::string take() {
    text_ += ']';
    return std::move(text_);
  }

 private:
  static constexpr auto& fields = json::form<EventOccurrence>.fields;
  static constexpr auto is_day_field = [] {
    std::array<bool, fields.size()> day{};
    // Matches by JSON name, so a day field renamed in the form must be renamed in day_fields too.
    for (std::size_t at = 0; at < fields.size(); ++at) day[at] = std::ranges::count(day_fields, fields[at].name) > 0;
    return day;
  }();

  // Each run of fields that are the event's, as `"name":value,"name":value`.
  static std::vector<std::string> runs_of(const CalendarEvent& event) {
    const EventOccurrence occurrence = occurrence_of(event);
    std::vector<std::string> runs;
    for (std::size_t at = 0; at < fields.size(); ++at) {
      if (is_day_field[at]) continue;
      // A run begins at the first field or right after a day field. Commas between runs and day
      // fields are left to add().
      if (at == 0 || is_day_field[at - 1]) {
        runs.emplace_back();
      } else {
        runs.back() += ',';
      }
      json::Writer value;
      fields[at].write(value, &occurrence);
      runs.back().append(1, '"').append(fields[at].name).append("\":").append(value.take());
    }
    return runs;
  }

  std::span<const CalendarEvent> events_;
  const DoneOccurrences& done_;
  std::vector<std::vector<std::string>> runs_;  // by the event's place in events_
  EventOccurrence day_only_;
  std::string text_;
};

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
    // Starts at `from` or at the event's start, whichever is later. Occurrences before the window
    // are already taken off the number allowed.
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
  for_each_day(found, [&](const CalendarEvent& event, const DayTexts& day) {
    occurrences.push_back(occurrence_on(event, day, done));
  });
  return occurrences;
}

std::string expand_occurrences_as_json(std::span<const CalendarEvent> events, const DoneOccurrences& done,
                                       std::string_view from, std::string_view to) {
  const std::vector<EventDay> found = find_between_texts(events, from, to);
  OccurrencesText text(events, done, found.size());
  for_each_day(found, [&](const CalendarEvent& event, const DayTexts& day) { text.add(event, day); });
  return text.take();
}

// Takes the date as given, without testing whether the event falls on it.
EventOccurrence build_occurrence(const CalendarEvent& event, Date date, const DoneOccurrences& done) {
  return occurrence_on(event, DayTexts(date), done);
}

}  // namespace orvane
