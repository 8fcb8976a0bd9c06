#include "importer/ics_export.h"

#include <algorithm>

#include "base/text.h"
#include "recurrence/rrule.h"
#include "recurrence/schedule.h"

namespace orvane {
namespace {

constexpr std::string_view date_form = "%Y%m%d";
constexpr std::string_view date_time_form = "%Y%m%dT%H%M%S";

// A line break in a value would let it write properties of its own.
void add_line(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).push_back(':');
  std::ranges::copy_if(value, std::back_inserter(out), [](char c) { return c != '\r' && c != '\n'; });
  out.append("\r\n");
}

std::string ics_escape_text(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',' || c == '\n') escaped += '\\';
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped;
}

// The last day of a solar event that has an end date, or an earlier one when its limit runs out first.
struct Ending {
  Date day;
  bool by_limit = false;
};

std::optional<Ending> ending_of(const CalendarEvent& event) {
  const auto schedule = Schedule::of(event);
  if (!schedule || schedule->is_lunar() || !parse_solar_date(event.end_date)) return std::nullopt;
  std::uint32_t left = event.recurring_limit;
  CalendarDay day(schedule->first(), CalendarDay::Lunar::Skipped);
  for (int days = schedule->last() - schedule->first(); days >= 0 && left > 0; --days, day.advance()) {
    if (schedule->includes(day) && --left == 0) return Ending{day.date, true};
  }
  return Ending{schedule->last()};
}

std::optional<Date> last_day_of_span(const CalendarEvent& event) {
  if (event.recurrence_type != "once") return std::nullopt;
  const auto ending = ending_of(event);
  return ending && ending->day > start_of(event) ? std::optional(ending->day) : std::nullopt;
}

std::optional<LocalTime> at_time_of_day(Date date, std::string_view time) {
  const auto seconds = seconds_of_day(time);
  return seconds ? std::optional(LocalTime{date, *seconds / 3600, *seconds / 60 % 60}) : std::nullopt;
}

// What cannot be read is still written, as it stands and without an end.
void add_times(std::string& out, const CalendarEvent& event) {
  const auto date = start_of(event);
  const std::string digits = date ? LocalTime{*date}.format(date_form) : replace_all(event.start_date, "-", "");
  if (event.is_all_day) {
    add_line(out, "DTSTART;VALUE=DATE", digits);
    if (date)
      add_line(out, "DTEND;VALUE=DATE", LocalTime{last_day_of_span(event).value_or(*date) + 1}.format(date_form));
    return;
  }
  const std::string_view time = is_blank(event.event_time) ? "09:00" : trim(event.event_time);
  const auto start = date ? at_time_of_day(*date, time) : std::nullopt;
  add_line(out, "DTSTART", start ? start->format(date_time_form) : digits + "T" + replace_all(time, ":", "") + "00");
  if (!start) return;
  const Instant end{start->instant().seconds + std::max(event.duration_minutes, 15) * std::int64_t{60}};
  add_line(out, "DTEND", LocalTime::at(end, 0).format(date_time_form));
}

std::optional<std::string> rule_of(CalendarEvent event, const Clock& clock) {
  // A strict reader refuses the whole file for one rule that it cannot read.
  if (!reads_as_rule(event.rrule)) event.rrule.clear();
  // At a time of day, a span of days means that time on each of them.
  if (!event.is_all_day && is_blank(event.rrule) && last_day_of_span(event)) event.recurrence_type = "daily";
  const auto fixed = fixed_rrule(event.recurrence_type);
  if (!fixed) return is_blank(event.rrule) ? std::nullopt : std::optional<std::string>(rrule_body(event.rrule));
  if (event.calendar_type == "lunar") return fixed;
  // A rule has either COUNT or UNTIL, so it gets the one that ends the series.
  if (const auto ending = ending_of(event); ending && !ending->by_limit) event.recurring_limit = 0;
  return write_rrule(event, RuleTimes::Floating, clock);
}

}  // namespace

std::string export_events_to_ics(std::span<const CalendarEvent> events, const Clock& clock) {
  const std::string stamp = LocalTime::at(clock.now(), 0).format(date_time_form) + "Z";
  std::string out;
  add_line(out, "BEGIN", "VCALENDAR");
  add_line(out, "VERSION", "2.0");
  add_line(out, "PRODID", "-//OrvanePro//VN Desktop Calendar 2.3//VI");
  add_line(out, "CALSCALE", "GREGORIAN");
  for (const CalendarEvent& event : events) {
    add_line(out, "BEGIN", "VEVENT");
    add_line(out, "UID", fmt::format("{}@{}", event.id, own_uid_domain));
    add_line(out, "DTSTAMP", stamp);
    add_times(out, event);
    add_line(out, "SUMMARY", ics_escape_text(event.title));
    if (!event.description.empty()) add_line(out, "DESCRIPTION", ics_escape_text(event.description));
    if (!event.location.empty()) add_line(out, "LOCATION", ics_escape_text(event.location));
    if (const auto rule = rule_of(event, clock)) add_line(out, "RRULE", *rule);
    add_line(out, "END", "VEVENT");
  }
  add_line(out, "END", "VCALENDAR");
  return out;
}

}  // namespace orvane
