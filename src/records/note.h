/*
 * A sticky note together with the state of its window, as one plain record with a JSON form. Text,
 * look, place and attachments travel together, so saving a note also saves where its window was.
 * No range is checked here, neither for sizes nor for opacity.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/attachment.h"

namespace orvane {

// Position and size are those of its window, in logical pixels.
struct StickyNote {
  std::string id;
  std::string title;
  std::string content;
  // Order and duplicates are kept.
  std::vector<std::string> tags;
  std::string font_family = "Be Vietnam Pro";
  std::int32_t font_size = 13;
  std::string fore_color = "#fafafa";
  std::string back_color = "#18181b";
  double opacity = 0.9;
  // Signed, as a window on a monitor left of or above the main one has negative coordinates.
  std::int32_t pos_x = 420;
  std::int32_t pos_y = 180;
  std::int32_t width = 320;
  std::int32_t height = 280;
  // A new note starts closed, and its position and size keep their values while it is.
  bool is_open = false;
  bool is_pinned_top = false;
  bool is_locked = false;
  std::int32_t zoom = 100;
  std::int64_t sort_order = 0;  // the greatest is listed first
  // Marked or_default in the JSON form, unlike the other members.
  std::vector<NoteAttachment> attachments;
  std::string updated_at;

  // Includes the window's state, so moving a note by one pixel makes it differ from its earlier
  // copy.
  bool operator==(const StickyNote&) const = default;
};

// clang-format off
template <>
inline constexpr auto json::form<StickyNote> = json::record("StickyNote",
    json::field<&StickyNote::id>("id"),
    json::field<&StickyNote::title>("title"),
    json::field<&StickyNote::content>("content"),
    json::field<&StickyNote::tags>("tags"),
    json::field<&StickyNote::font_family>("font_family"),
    json::field<&StickyNote::font_size>("font_size"),
    json::field<&StickyNote::fore_color>("fore_color"),
    json::field<&StickyNote::back_color>("back_color"),
    json::field<&StickyNote::opacity>("opacity"),
    json::field<&StickyNote::pos_x>("pos_x"),
    json::field<&StickyNote::pos_y>("pos_y"),
    json::field<&StickyNote::width>("width"),
    json::field<&StickyNote::height>("height"),
    json::field<&StickyNote::is_open>("is_open"),
    json::field<&StickyNote::is_pinned_top>("is_pinned_top"),
    json::field<&StickyNote::is_locked>("is_locked"),
    json::field<&StickyNote::zoom>("zoom"),
    json::field<&StickyNote::sort_order>("sort_order"),
    json::field<&StickyNote::attachments>("attachments").or_default(),
    json::field<&StickyNote::updated_at>("updated_at"));
// clang-format on

}  // namespace orvane
