/*
 * Translates between iCalendar RRULE lines and an event's recurrence fields. Reading splits the
 * line into key and value parts, fills the fields and stores the line itself. Writing builds a
 * pattern from the fields and adds COUNT or UNTIL. When the stored line has an INTERVAL and passes
 * the strict test of reads_as_rule, it is read again into a bare event: if both give the same
 * pattern, its parts are kept, otherwise only its INTERVAL is.
 */
#include "recurrence/rrule.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "records/event.h"
#include "recurrence/schedule.h"

namespace orvane {
namespace {

using Weekdays = std::set<std::uint32_t>;

// The place in this list plus 1 is the weekday number of events, so the order matters.
constexpr std::string_view weekday_codes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
// These serve both as recurrence types and, in upper case, as FREQ values.
constexpr std::string_view frequencies[] = {"daily", "weekly", "monthly", "yearly"};
constexpr int last_second_of_day = seconds_per_day - 1;

// `value` is a view into the line, which must outlive the part.
struct Part {
  std::string key;  // in upper case
  std::string_view value;
};

std::vector<Part> parts_of(std::string_view line) {
  std::vector<Part> parts;
  for (const std::string_view part : split(rrule_body(line), ';')) {
    // A part without "=" is dropped here, while reads_as_rule refuses the whole line for it.
    if (const auto sides = split_once(part, '=')) parts.push_back({ascii_upper(sides->first), sides->second});
  }
  return parts;
}

// "2TU" and "-1FR" count as plain Tuesday and Friday.
void add_weekdays(Weekdays& weekdays, std::string_view codes, int days_moved) {
  for (const std::string_view code : split(codes, ',')) {
    for (int index = 0; index < 7; ++index) {
      // The remainder of a negative number is negative in C++, hence the + 7. Monday has index 1;
      // moved by -2 days it gives (1 - 2 + 7) % 7 + 1 = 7, Saturday.
      if (trim(code).ends_with(weekday_codes[index])) weekdays.insert((index + days_moved % 7 + 7) % 7 + 1);
    }
  }
}

// The last day of the series, from an UNTIL that is the last moment at which an occurrence may start.
std::optional<std::string> read_until(std::string_view value, const CalendarEvent& event, const Clock& clock) {
  std::string digits;
  std::ranges::copy_if(value, std::back_inserter(digits), is_ascii_digit);
  if (digits.size() < 8) return std::nullopt;
  const std::string date = fmt::format("{}-{}-{}", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
  // Only a full time in UTC is converted. Any other form counts by its date as written.
  if (digits.size() != 14 || !trim(value).ends_with('Z')) return date;
  const auto utc = LocalTime::parse_rfc3339(
      fmt::format("{}T{}:{}:{}Z", date, digits.substr(8, 2), digits.substr(10, 2), digits.substr(12)));
  if (!utc) return date;
  const LocalTime local = clock.local(utc->instant());
  // A whole day has no time of its own: West of Greenwich, the end of a local day is already the next day in UTC.
  if (event.is_all_day) return std::min(utc->date, local.date).text();
  const int until_seconds = local.hour * 3600 + local.minute * 60 + local.second;
  // An event that starts later in the day than UNTIL no longer occurs on that day. At UTC+7,
  // 20240131T170000Z is midnight on 1 February, so an event at 09:00 has 31 January as its last
  // day.
  const bool starts_later = seconds_of_day(trim(event.event_time)).value_or(0) > until_seconds;
  return (starts_later ? local.date - 1 : local.date).text();
}

std::string until_value(Date last_day, bool is_all_day, RuleTimes times, const Clock& clock) {
  const LocalTime day{last_day};
  if (times == RuleTimes::Floating) return day.format(is_all_day ? "%Y%m%d" : "%Y%m%dT235959");
  // read_until takes the earlier of the UTC and the local date, so this form comes back as the
  // same day in any zone.
  if (is_all_day) return day.format("%Y%m%dT235959Z");
  const std::int64_t wall = day.instant().seconds + last_second_of_day;
  // The last second of the local day as an instant: at UTC+7, 31 January 2024 gives
  // 20240131T165959Z. If no instant has that local time, as when clocks jump over it, the offset
  // near it is used; if there are several, the last is taken.
  const auto instants = clock.instants_of(last_day, last_second_of_day);
  const Instant end = instants.empty() ? Instant{wall - clock.utc_offset_at({wall})} : instants.back();
  return LocalTime::at(end, 0).format("%Y%m%dT%H%M%SZ");
}

std::string ending_of(const CalendarEvent& event, RuleTimes times, const Clock& clock) {
  // Writes at most one of the two, as reads_as_rule refuses a rule that has both. An end date that
  // can't be read leaves the rule without an end.
  if (event.recurring_limit > 0) return fmt::format(";COUNT={}", event.recurring_limit);
  const auto last_day = parse_solar_date(event.end_date);
  return last_day ? ";UNTIL=" + until_value(*last_day, event.is_all_day, times, clock) : "";
}

std::string weekdays_of(const CalendarEvent& event) {
  if (event.recurrence_type != "weekly") return "";
  // The set drops repeats and puts the codes in alphabetical order, so weekdays 2, 4 and 6 give
  // "FR,MO,WE" however they are listed. write_rrule compares patterns as text and relies on this.
  std::set<std::string> codes;
  for (const std::uint32_t weekday : event.weekdays) {
    if (weekday >= 1 && weekday <= 7) codes.emplace(weekday_codes[weekday - 1]);
  }
  return codes.empty() ? "" : ";BYDAY=" + join({codes.begin(), codes.end()}, ",");
}

// Here a day that a shorter month lacks falls on that month's last day, where a plain rule would skip the month.
std::string month_end_of(const CalendarEvent& event) {
  const auto start = event.calendar_type == "lunar" ? std::nullopt : parse_solar_date(event.start_date);
  if (!start) return "";
  const YearMonthDay day = start->ymd();
  // In a year without 29 February this falls on the 28th.
  if (event.recurrence_type == "yearly" && day.month == 2 && day.day == 29) return ";BYMONTH=2;BYMONTHDAY=-1";
  if (event.recurrence_type != "monthly" || day.day <= 28) return "";
  // The last day of every month is the plainest rule, and one that every reader knows.
  if (day.day == 31) return ";BYMONTHDAY=-1";
  // A start on day 30 lists 28, 29 and 30, and BYSETPOS=-1 picks the last of them that the month
  // has: 30 in April, 28 or 29 in February.
  std::vector<std::string> days;
  for (int at = 28; at <= day.day; ++at) days.push_back(std::to_string(at));
  return ";BYMONTHDAY=" + join(days, ",") + ";BYSETPOS=-1";
}

std::optional<std::string> pattern_of(const CalendarEvent& event) {
  const auto fixed = fixed_rrule(event.recurrence_type);
  // The workday kinds get their BYDAY from fixed_rrule, and weekdays_of adds nothing to them, so
  // it is never written twice.
  return fixed ? std::optional(*fixed + weekdays_of(event) + month_end_of(event)) : std::nullopt;
}

// The bounds apply to the number without its sign: with 1 to 31, "-31" passes and "0" does not. A
// plus sign is accepted in either case.
bool is_signed_number_in(std::string_view text, int lowest, int highest, bool may_be_negative) {
  if (text.starts_with('+') || (may_be_negative && text.starts_with('-'))) text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, is_ascii_digit)) return false;
  const auto number = parse_number<int>(text);
  return number && *number >= lowest && *number <= highest;
}

bool is_weekday_code(std::string_view code) {
  return std::ranges::count(weekday_codes, code) > 0;
}

// "1MO", "-2FR" or "TU".
bool is_byday_value(std::string_view value) {
  if (value.size() < 2 || !is_weekday_code(value.substr(value.size() - 2))) return false;
  value.remove_suffix(2);
  return value.empty() || is_signed_number_in(value, 1, 53, true);
}

// Accepts the shapes 20240131, 20240131T165959 and 20240131T165959Z.
bool is_until_value(std::string_view value) {
  const auto digits = [&](std::size_t from, std::size_t count) {
    return value.size() >= from + count && std::ranges::all_of(value.substr(from, count), is_ascii_digit);
  };
  if (value.size() == 8) return digits(0, 8);
  if (value.ends_with('Z')) value.remove_suffix(1);
  return value.size() == 15 && digits(0, 8) && value[8] == 'T' && digits(9, 6);
}

bool is_part_value(std::string_view key, std::string_view value) {
  struct Numbers {
    std::string_view key;
    int lowest, highest;
    bool may_be_negative;
  };
  static constexpr Numbers lists[] = {
      {"BYSECOND", 0, 60, false},  {"BYMINUTE", 0, 59, false}, {"BYHOUR", 0, 23, false},  {"BYMONTHDAY", 1, 31, true},
      {"BYYEARDAY", 1, 366, true}, {"BYWEEKNO", 1, 53, true},  {"BYMONTH", 1, 12, false}, {"BYSETPOS", 1, 366, true},
  };
  // Lower case is refused here, although read_rrule accepts it.
  if (key == "FREQ") return std::ranges::count(frequencies, ascii_lower(value)) && value == ascii_upper(value);
  if (key == "COUNT" || key == "INTERVAL") return is_signed_number_in(value, 1, INT32_MAX, false);
  if (key == "UNTIL") return is_until_value(value);
  if (key == "WKST") return is_weekday_code(value);
  const auto items = split(value, ',');
  if (key == "BYDAY") return std::ranges::all_of(items, is_byday_value);
  const auto list = std::ranges::find(lists, key, &Numbers::key);
  // A key that is not in the list makes the whole rule unfit to be kept.
  return list != std::end(lists) && std::ranges::all_of(items, [&](std::string_view item) {
           return is_signed_number_in(item, list->lowest, list->highest, list->may_be_negative);
         });
}

// A stored rule whose pattern the fields still give, with the month's end and the ending that the fields say. A part
// that already says what we would write stays where it stands.
std::string kept_rule(const CalendarEvent& event, std::string_view ending) {
  static constexpr std::string_view other_day_keys[] = {"BYDAY", "BYYEARDAY", "BYWEEKNO"};
  const auto parts = parts_of(event.rrule);
  const auto has_key = [](const std::vector<Part>& list, std::string_view key) {
    return std::ranges::count(list, key, &Part::key) > 0;
  };
  // A rule that picks its days by weekday or week says so itself: "the last Friday" has no month's end to add.
  const bool picks_other_days =
      std::ranges::any_of(other_day_keys, [&](std::string_view key) { return has_key(parts, key); });
  const std::string month_end = picks_other_days ? "" : month_end_of(event);
  // These parts are views into month_end, which therefore has to stay alive and unchanged through
  // the loop.
  const auto month_end_parts = parts_of(month_end);
  std::vector<std::string> kept;
  bool ending_kept = false;
  for (const auto& [key, value] : parts) {
    const std::string part = fmt::format("{}={}", key, value);
    const bool is_ending = key == "COUNT" || key == "UNTIL";
    // Another form of the same end is written anew, so that UNTIL has the form of the start beside it.
    if (is_ending && ";" + part == ending && !ending_kept) {
      kept.push_back(part);
      ending_kept = true;
    }
    // A stored BYMONTHDAY or BYSETPOS gives way when month_end brings its own, so that no key
    // stands twice.
    if (!is_ending && !has_key(month_end_parts, key)) kept.push_back(part);
  }
  return join(kept, ";") + month_end + (ending_kept ? "" : std::string(ending));
}

}  // namespace

std::string_view rrule_body(std::string_view line) {
  constexpr std::string_view prefix = "RRULE:";
  line = trim(line);
  return line.starts_with(prefix) ? line.substr(prefix.size()) : line;
}

// event_time and is_all_day must be set before the call, because UNTIL is read in their light. Of
// a repeated key the last one counts, except that BYDAY parts add up. INTERVAL fills no field and
// survives only in the stored line.
void read_rrule(CalendarEvent& event, std::string_view line, const Clock& clock, int days_moved) {
  std::string type;
  Weekdays weekdays;
  std::optional<std::string> until;
  event.recurring_limit = 0;
  for (const auto& [key, value] : parts_of(line)) {
    if (key == "FREQ") type = ascii_lower(trim(value));
    if (key == "BYDAY") add_weekdays(weekdays, value, days_moved);
    // A number that can't be read becomes 0, which means no limit.
    if (key == "COUNT") event.recurring_limit = parse_number<std::uint32_t>(value).value_or(0);
    if (key == "UNTIL") until = read_until(value, event, clock);
  }
  // A missing FREQ, or one such as HOURLY that the fields can't express, makes the event a single
  // one.
  if (!std::ranges::count(frequencies, type)) type = "once";
  // Numbers 2 to 6 are Monday to Friday. The list is cleared below because the workday kinds imply
  // their days.
  if (type == "weekly" && weekdays == Weekdays{2, 3, 4, 5, 6}) type = "workdays_fri";
  if (type == "weekly" && weekdays == Weekdays{2, 3, 4, 5, 6, 7}) type = "workdays_sat";
  if (type.starts_with("workdays")) weekdays.clear();

  if (until || type != "once") event.end_date = until.value_or("");
  event.weekdays.assign(weekdays.begin(), weekdays.end());
  event.recurrence_type = std::move(type);
  event.rrule = std::string(line);
}

bool reads_as_rule(std::string_view line) {
  std::set<std::string> keys;
  for (const std::string_view part : split(rrule_body(line), ';')) {
    const auto sides = split_once(part, '=');
    // Keys are compared as written, so a lower-case key fails in is_part_value. A key that comes
    // twice is refused as well.
    if (!sides || !keys.insert(std::string(sides->first)).second || !is_part_value(sides->first, sides->second))
      return false;
  }
  return keys.contains("FREQ") && !(keys.contains("COUNT") && keys.contains("UNTIL"));
}

std::optional<std::string> write_rrule(const CalendarEvent& event, RuleTimes times, const Clock& clock) {
  const auto pattern = pattern_of(event);
  if (!pattern) return std::nullopt;
  const std::string ending = ending_of(event, times, clock);
  // Without INTERVAL the rule is built from the fields alone, and so is one whose stored line
  // fails the strict test.
  if (!contains(event.rrule, "INTERVAL=") || !reads_as_rule(event.rrule)) return *pattern + ending;

  // Carries over just what reading and pattern_of depend on: the start for the month's end, the
  // time and the whole-day flag for UNTIL.
  CalendarEvent stored{.calendar_type = event.calendar_type,
                       .start_date = event.start_date,
                       .event_time = event.event_time,
                       .is_all_day = event.is_all_day};
  read_rrule(stored, event.rrule, clock);
  // A stored FREQ=WEEKLY;INTERVAL=2;BYDAY=MO is kept while the event is weekly on Monday. Once it
  // moves to Tuesday, the result is FREQ=WEEKLY;BYDAY=TU;INTERVAL=2.
  if (pattern_of(stored) == pattern) return kept_rule(event, ending);

  std::vector<std::string> kept{*pattern};
  for (const auto& [key, value] : parts_of(event.rrule)) {
    if (key == "INTERVAL") kept.push_back(fmt::format("{}={}", key, value));
  }
  return join(kept, ";") + ending;
}

std::optional<std::string> fixed_rrule(std::string_view recurrence_type) {
  if (std::ranges::count(frequencies, recurrence_type)) return "FREQ=" + ascii_upper(recurrence_type);
  if (recurrence_type == "workdays_fri") return "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
  if (recurrence_type == "workdays_sat") return "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA";
  return std::nullopt;
}

}  // namespace orvane
