/*
 * Plain records for contacts and their groups, each with a JSON form that ties its members to
 * keys. A contact refers to its group by id alone, so nothing here keeps the two in step.
 */
#pragma once

#include <string>

#include "json/record.h"

namespace orvane {

struct ContactGroup {
  std::string id;
  std::string name;

  bool operator==(const ContactGroup&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<ContactGroup> = json::record("ContactGroup",
    json::field<&ContactGroup::id>("id"),
    json::field<&ContactGroup::name>("name"));
// clang-format on

struct ContactItem {
  std::string id;
  std::string name;
  std::string email;
  std::string phone;
  // Empty by default; nothing here checks that a group with this id exists.
  std::string group_id;

  bool operator==(const ContactItem&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<ContactItem> = json::record("ContactItem",
    json::field<&ContactItem::id>("id"),
    json::field<&ContactItem::name>("name"),
    json::field<&ContactItem::email>("email"),
    json::field<&ContactItem::phone>("phone"),
    json::field<&ContactItem::group_id>("group_id"));
// clang-format on

}  // namespace orvane
