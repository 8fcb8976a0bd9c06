/*
 * A quotation as a plain record with a JSON form, in which the text, its author and its language
 * are unchecked.
 */
#pragma once

#include <string>

#include "json/record.h"

namespace orvane {

struct QuotationItem {
  std::string id;
  std::string content;
  std::string author;
  std::string lang;
  // On by default, so an item built without naming this member counts as active.
  bool active = true;
  bool is_custom = false;

  bool operator==(const QuotationItem&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<QuotationItem> = json::record("QuotationItem",
    json::field<&QuotationItem::id>("id"),
    json::field<&QuotationItem::content>("content"),
    json::field<&QuotationItem::author>("author"),
    json::field<&QuotationItem::lang>("lang"),
    json::field<&QuotationItem::active>("active"),
    json::field<&QuotationItem::is_custom>("is_custom"));
// clang-format on

}  // namespace orvane
