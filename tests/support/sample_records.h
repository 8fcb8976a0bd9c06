#pragma once

#include "records/countdown.h"
#include "records/event.h"
#include "records/note.h"

// Every field differs from its default and from its neighbours, so that a column in the wrong place shows.
namespace orvane {

// clang-format off
inline CalendarEvent sample_event() {
  return {"e1", "Giỗ ông", "Cúng trưa", "lunar", "yearly", "on_leap", "2020-04-15", "2090-04-15", "11:30", -30, true,
          {1, 13}, {2}, {30, 31}, 4294967295, 7, "FREQ=YEARLY", false, "after", 2, "day", 3, 10, "altar", "#c69a9a",
          "Nhà thờ họ", "https://meet.example/x", "Asia/Tokyo", "a@example.vn", "0901", true, "g1", "family",
          {{"a2", "e1", "văn khấn.txt", "/files/b", 5'000'000'000}, {"a1", "e1", "ảnh.jpg", "/files/a", -1}},
          "2024-01-01T00:00:00+07:00", "2024-02-02T00:00:00+07:00"};
}

inline StickyNote sample_note() {
  return {"n1", "Đi chợ", std::string("rau\0muống", 11), {"nhà", "\"gấp\""}, "Lora", 15, "#111111", "#222222", 0.35,
          -5000, 20, 300, 400, true, false, true, 125, 9'000'000'000, {{"b1", "n1", "đơn.pdf", "/files/c", 12}},
          "2024-03-03T00:00:00+07:00"};
}

inline CountdownItem sample_countdown() {
  return {"c1", "Cưới", "wedding", "2026-02-03", "10:00", true, false, "#1", "#2", "#3", "#4", "#5", -1, 0.5, "bg"};
}
// clang-format on

}  // namespace orvane
