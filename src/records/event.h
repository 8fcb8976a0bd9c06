/*
 * The calendar event as a plain record, with the JSON form that ties each member to its key.
 * Dates, times and choices are unchecked texts, so code that reads them must cope with empty and
 * unknown values. The defaults describe a solar event that happens once, at 09:00, with an alert
 * 15 minutes before.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/attachment.h"

namespace orvane {

// The texts that stand for a choice are kept as they come, also when they name none of the known ones.
struct CalendarEvent {
  std::string id;
  std::string title;
  std::string description;
  std::string calendar_type = "solar";  // or "lunar", which makes both dates lunar
  // The lists of months, weekdays and month days are separate members, so changing this does not
  // empty them.
  std::string recurrence_type = "once";
  std::string leap_rule = "non_leap";
  std::string start_date;
  std::string end_date;  // empty for no end
  // Stays filled in when is_all_day is set, so check that flag before using the time.
  std::string event_time = "09:00";
  std::int32_t duration_minutes = 0;
  bool is_all_day = false;
  // This list and the two after it are empty by default. Their order and any duplicates are kept,
  // and count when events are compared.
  std::vector<std::uint32_t> months;
  std::vector<std::uint32_t> weekdays;  // 1 is Sunday
  std::vector<std::uint32_t> month_days;
  // With 3, a month of 31 days gives the 29th, 30th and 31st, and one of 30 days the 28th to the
  // 30th.
  std::uint32_t date_minus = 0;       // that many last days of a month
  std::uint32_t recurring_limit = 0;  // 0 for no limit
  std::string rrule;                  // only passed on to iCalendar and Google
  bool alert_enabled = true;
  // Mode, value and unit are read together: "before", 15 and "minute" put the alert of a 09:00
  // event at 08:45.
  std::string alert_mode = "before";
  std::int32_t alert_value = 15;
  std::string alert_unit = "minute";
  // Signed, like the interval and alert_value, so the type itself does not keep out zero or
  // negative numbers.
  std::int32_t repeat_notify_count = 1;
  std::int32_t repeat_notify_interval = 5;  // minutes
  std::string icon_key = "event";
  std::string color = "#38bdf8";
  std::string location;
  std::string meeting_url;
  std::string timezone = "Asia/Ho_Chi_Minh";
  std::string email_list;
  std::string mobile_list;
  bool is_locked = false;       // never sent to Google Calendar
  std::string google_event_id;  // empty while not linked
  std::string google_calendar_id;
  // The one member whose JSON field is marked or_default.
  std::vector<EventAttachment> attachments;
  std::string created_at;
  std::string updated_at;

  // Compares every member, so two copies that differ only in updated_at or in a Google id are not
  // equal.
  bool operator==(const CalendarEvent&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<CalendarEvent> = json::record("CalendarEvent",
    json::field<&CalendarEvent::id>("id"),
    json::field<&CalendarEvent::title>("title"),
    json::field<&CalendarEvent::description>("description"),
    json::field<&CalendarEvent::calendar_type>("calendar_type"),
    json::field<&CalendarEvent::recurrence_type>("recurrence_type"),
    json::field<&CalendarEvent::leap_rule>("leap_rule"),
    json::field<&CalendarEvent::start_date>("start_date"),
    json::field<&CalendarEvent::end_date>("end_date"),
    json::field<&CalendarEvent::event_time>("event_time"),
    json::field<&CalendarEvent::duration_minutes>("duration_minutes"),
    json::field<&CalendarEvent::is_all_day>("is_all_day"),
    json::field<&CalendarEvent::months>("months"),
    json::field<&CalendarEvent::weekdays>("weekdays"),
    json::field<&CalendarEvent::month_days>("month_days"),
    json::field<&CalendarEvent::date_minus>("date_minus"),
    json::field<&CalendarEvent::recurring_limit>("recurring_limit"),
    json::field<&CalendarEvent::rrule>("rrule"),
    json::field<&CalendarEvent::alert_enabled>("alert_enabled"),
    json::field<&CalendarEvent::alert_mode>("alert_mode"),
    json::field<&CalendarEvent::alert_value>("alert_value"),
    json::field<&CalendarEvent::alert_unit>("alert_unit"),
    json::field<&CalendarEvent::repeat_notify_count>("repeat_notify_count"),
    json::field<&CalendarEvent::repeat_notify_interval>("repeat_notify_interval"),
    json::field<&CalendarEvent::icon_key>("icon_key"),
    json::field<&CalendarEvent::color>("color"),
    json::field<&CalendarEvent::location>("location"),
    json::field<&CalendarEvent::meeting_url>("meeting_url"),
    json::field<&CalendarEvent::timezone>("timezone"),
    json::field<&CalendarEvent::email_list>("email_list"),
    json::field<&CalendarEvent::mobile_list>("mobile_list"),
    json::field<&CalendarEvent::is_locked>("is_locked"),
    json::field<&CalendarEvent::google_event_id>("google_event_id"),
    json::field<&CalendarEvent::google_calendar_id>("google_calendar_id"),
    json::field<&CalendarEvent::attachments>("attachments").or_default(),
    json::field<&CalendarEvent::created_at>("created_at"),
    json::field<&CalendarEvent::updated_at>("updated_at"));
// clang-format on

}  // namespace orvane
