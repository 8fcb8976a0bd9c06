#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace orvane {

// The tokens are in the clear here: mask them before a page sees the account.
struct SyncAccount {
  std::string id;
  std::string provider;
  std::string email;
  std::string display_name;
  std::string access_token;
  std::string refresh_token;
  std::int64_t expires_at = 0;  // seconds since 1970
  std::string sync_token;       // a JSON object from calendar id to token
  std::string last_sync_at;

  bool operator==(const SyncAccount&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<SyncAccount> = json::record("SyncAccount",
    json::field<&SyncAccount::id>("id"),
    json::field<&SyncAccount::provider>("provider"),
    json::field<&SyncAccount::email>("email"),
    json::field<&SyncAccount::display_name>("display_name"),
    json::field<&SyncAccount::access_token>("access_token"),
    json::field<&SyncAccount::refresh_token>("refresh_token"),
    json::field<&SyncAccount::expires_at>("expires_at"),
    json::field<&SyncAccount::sync_token>("sync_token"),
    json::field<&SyncAccount::last_sync_at>("last_sync_at"));
// clang-format on

struct GoogleTaskItem {
  std::string id;
  std::string account_id;
  std::string task_list_id;
  std::string task_list_title;
  std::string title;
  std::string notes;
  std::string due_date;
  std::string status;
  std::string source_link;
  std::string source_type;
  bool is_from_keep = false;
  std::string updated_at;

  bool operator==(const GoogleTaskItem&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<GoogleTaskItem> = json::record("GoogleTaskItem",
    json::field<&GoogleTaskItem::id>("id"),
    json::field<&GoogleTaskItem::account_id>("account_id"),
    json::field<&GoogleTaskItem::task_list_id>("task_list_id"),
    json::field<&GoogleTaskItem::task_list_title>("task_list_title"),
    json::field<&GoogleTaskItem::title>("title"),
    json::field<&GoogleTaskItem::notes>("notes"),
    json::field<&GoogleTaskItem::due_date>("due_date"),
    json::field<&GoogleTaskItem::status>("status"),
    json::field<&GoogleTaskItem::source_link>("source_link"),
    json::field<&GoogleTaskItem::source_type>("source_type"),
    json::field<&GoogleTaskItem::is_from_keep>("is_from_keep"),
    json::field<&GoogleTaskItem::updated_at>("updated_at"));
// clang-format on

// An event deleted here whose copy at Google is still to be deleted.
struct EventTombstone {
  std::string google_event_id;
  std::string calendar_id;

  bool operator==(const EventTombstone&) const = default;
};

}  // namespace orvane
