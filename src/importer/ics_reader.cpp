/*
 * Reads iCalendar text in steps that the caller runs in order: unfold_ics_lines joins folded
 * lines, read_ics_events collects the raw properties of each event, and parse_ics_datetime and
 * ics_unescape_text decode single values. The records hold views into the unfolded text, so that
 * text must outlive them. Input that cannot be read is skipped or gives an empty optional; there
 * are no error messages.
 */
#include "importer/ics_reader.h"

#include <algorithm>

#include "base/text.h"

namespace orvane {
namespace {

// Names match exactly, in upper case. To read another property, add a row here and a member to
// IcsEvent.
constexpr std::pair<std::string_view, std::string_view IcsEvent::*> properties[] = {
    {"UID", &IcsEvent::uid},           {"RECURRENCE-ID", &IcsEvent::recurrence_id},
    {"SUMMARY", &IcsEvent::summary},   {"DESCRIPTION", &IcsEvent::description},
    {"LOCATION", &IcsEvent::location}, {"DTSTART", &IcsEvent::start},
    {"DTEND", &IcsEvent::end},         {"RRULE", &IcsEvent::rrule},
};

// With its line feed, if it has one.
std::string_view take_line(std::string_view& text) {
  // Without a line feed, npos is capped to the last index and the rest of the text is the line.
  // The callers stop at an empty text, so each call takes at least one character and their loops
  // end.
  const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
  text.remove_prefix(line.size());
  return line;
}

// A quoted parameter may hold colons of its own.
std::size_t find_value_colon(std::string_view line) {
  bool is_quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') is_quoted = !is_quoted;
    if (line[at] == ':' && !is_quoted) return at;
  }
  return std::string_view::npos;
}

// "DTSTART;VALUE=DATE:20240501" sets start to "20240501"; the parameters are dropped. A repeated
// property overwrites the earlier one.
void read_property(IcsEvent& event, std::string_view line) {
  const auto colon = find_value_colon(line);
  if (colon == std::string_view::npos) return;
  const std::string_view name = line.substr(0, std::min(colon, line.find(';')));
  for (const auto& [known, member] : properties) {
    if (name == known) event.*member = line.substr(colon + 1);
  }
}

std::optional<int> digits_at(std::string_view text, std::size_t at, std::size_t count) {
  // The first character must be a digit, so that a sign is not read as part of the number.
  if (text.size() < at + count || !is_ascii_digit(text[at])) return std::nullopt;
  return parse_number<int>(text.substr(at, count));
}

}  // namespace

// "SUMMARY:Hel", a line break and " lo" become "SUMMARY:Hello". The work is on bytes, so a UTF-8
// character that was split by a fold is whole again.
std::string unfold_ics_lines(std::string_view text) {
  std::string unfolded;
  unfolded.reserve(text.size());
  while (!text.empty()) {
    std::string_view line = take_line(text);
    if (text.starts_with(' ') || text.starts_with('\t')) {
      // Text remains after this line, so it ended in a line feed and there is something to remove.
      line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
      text.remove_prefix(1);
    }
    unfolded += line;
  }
  return unfolded;
}

std::vector<IcsEvent> read_ics_events(std::string_view unfolded) {
  std::vector<IcsEvent> events;
  IcsEvent event;
  int depth = 0;  // 1 inside an event, more inside its alarms and the like
  while (!unfolded.empty()) {
    const std::string_view line = trim(take_line(unfolded));
    if (line == "BEGIN:VEVENT") {
      // Starts afresh at any depth, so an event that was never closed is dropped and does not mix
      // with the next.
      event = {};
      depth = 1;
    } else if (depth > 0 && line.starts_with("BEGIN:")) {
      ++depth;
    } else if (depth > 1 && line.starts_with("END:")) {
      --depth;
    } else if (depth == 1 && line == "END:VEVENT") {
      // An event with neither a start nor a summary has nothing to show and is left out.
      if (!event.start.empty() || !event.summary.empty()) events.push_back(event);
      depth = 0;
    } else if (depth == 1) {
      // Reached at depth 1 alone, so the DESCRIPTION of an alarm does not replace that of its
      // event.
      read_property(event, line);
    }
  }
  return events;
}

// "20240501T093000Z" is a UTC time, without the Z it is floating, and "20240501" is a day. A date
// with an unreadable time also counts as a day; without a valid date there is no result.
std::optional<IcsTime> parse_ics_datetime(std::string_view value) {
  value = trim(value);
  if (std::ranges::any_of(value, [](char c) { return c & 0x80; })) return std::nullopt;
  const auto kind = value.ends_with('Z') ? IcsTime::Kind::Utc : IcsTime::Kind::Floating;
  while (value.ends_with('Z')) value.remove_suffix(1);

  const auto year = digits_at(value, 0, 4), month = digits_at(value, 4, 2), day = digits_at(value, 6, 2);
  const auto date = year && month && day ? Date::from_ymd(*year, *month, *day) : std::nullopt;
  if (!date) return std::nullopt;

  // 99 is out of range for each part, so a missing or unreadable one fails the check below.
  const int hour = digits_at(value, 9, 2).value_or(99), minute = digits_at(value, 11, 2).value_or(99);
  // Seconds may be left out, and 60 is allowed for a leap second. They are checked but not kept.
  const int second = value.size() < 15 ? 0 : digits_at(value, 13, 2).value_or(99);
  // The hour check comes first for a reason: an hour below 24 means that at least 11 characters
  // are there, so value[8] exists.
  if (hour < 24 && minute < 60 && second <= 60 && value[8] == 'T') return IcsTime{kind, {*date, hour, minute}};
  return IcsTime{IcsTime::Kind::Day, {*date, 9}};
}

// Both characters of a pair are consumed together, so an escaped backslash followed by an n stays
// a backslash and an n, not a line break. A backslash before another character, or at the very
// end, is kept.
std::string ics_unescape_text(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = text[at] == '\\' && at + 1 < text.size() ? text[at + 1] : '\0';
    const bool is_line_break = next == 'n' || next == 'N';
    if (is_line_break || next == ',' || next == ';' || next == '\\') ++at;
    plain += is_line_break ? '\n' : text[at];
  }
  return plain;
}

}  // namespace orvane
