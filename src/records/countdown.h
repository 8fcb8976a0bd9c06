/*
 * One countdown with its target, its texts and its look, as a plain record with a JSON form.
 * Nothing is checked here: dates, times and colors are texts that are kept as given.
 */
#pragma once

#include <cstdint>
#include <string>

#include "json/record.h"

namespace orvane {

struct CountdownItem {
  std::string id;
  std::string title;
  std::string subject;
  // Date and time are separate texts, and either can be empty.
  std::string target_date;
  std::string target_time;
  // Changing this alone leaves target_date as it was; no conversion happens here.
  bool is_lunar = false;
  bool show_title = true;
  std::string back_color;
  std::string time_color;
  std::string label_color;
  std::string title_color;
  std::string outline_color;
  // With the default of 0 and an empty outline_color, a new item names no outline.
  std::int32_t outline_width = 0;
  double opacity = 0.72;
  std::string bg_image;

  // Compares every member, the look included, and opacity exactly.
  bool operator==(const CountdownItem&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<CountdownItem> = json::record("CountdownItem",
    json::field<&CountdownItem::id>("id"),
    json::field<&CountdownItem::title>("title"),
    json::field<&CountdownItem::subject>("subject"),
    json::field<&CountdownItem::target_date>("target_date"),
    json::field<&CountdownItem::target_time>("target_time"),
    json::field<&CountdownItem::is_lunar>("is_lunar"),
    json::field<&CountdownItem::show_title>("show_title"),
    json::field<&CountdownItem::back_color>("back_color"),
    json::field<&CountdownItem::time_color>("time_color"),
    json::field<&CountdownItem::label_color>("label_color"),
    json::field<&CountdownItem::title_color>("title_color"),
    json::field<&CountdownItem::outline_color>("outline_color"),
    json::field<&CountdownItem::outline_width>("outline_width"),
    json::field<&CountdownItem::opacity>("opacity"),
    json::field<&CountdownItem::bg_image>("bg_image"));
// clang-format on

}  // namespace orvane
