/*
 * Builds the first countdown, widgets and note of a new database, and recognises that note later.
 * Nothing is stored here: the functions return plain records for seed_and_migrate to insert.
 */
#include "db/seeds.h"

#include "lunar/lunar.h"
#include "records/widget_config.h"

namespace orvane {

CountdownItem seed_countdown(Date today) {
  // Counts from the lunar year, not the solar one. On 15 January 2025 the lunar year is still
  // 2024, so the target is 2025; from the new year's day on 29 January it is 2026.
  const int year = solar_to_lunar(today).year + 1;
  return {.id = "cd_tet_default",
          .title = fmt::format("Tết Nguyên Đán {}", year),
          .subject = "lunar_new_year",
          .target_date = fmt::format("{}-01-01", year),
          .target_time = "00:00",
          .is_lunar = true,
          .back_color = "#18181b",
          .time_color = "#e4e4e7",
          .label_color = "#a1a1aa",
          .title_color = "#fafafa",
          .outline_color = "#000000",
          .opacity = 0.78};
}

std::vector<WidgetConfig> seed_widgets(Rect logical_work_area) {
  const auto [left, top] = logical_work_area.position();
  const int right = logical_work_area.right();
  const int bottom = logical_work_area.bottom();
  // Columns are measured from the right edge. With an area from 0 to 1920, the month widget spans
  // 1612 to 1908 and the day widget 1312 to 1600, which leaves gaps of 12.
  std::vector<WidgetConfig> widgets = {
      {"calendar-month", true, right - 308, top + 12, 296, 304},
      {"calendar-day", true, right - 608, top + 12, 288, 488},
      {"events-list", true, right - 308, top + 328, 296, 224},
      {"system-monitor", true, right - 308, top + 564, 296, 152},
      {"notes-list", true, right - 308, top + 728, 296, 188},
      {"popup-bar", true, left + 12, bottom - 46, 242, 36},
      {"weather", false, right - 608, top + 512, 288, 134},
      {"countdown", false, right - 608, top + 658, 288, 132},
      {"clock-analog", false, right - 868, top + 12, 224, 224},
      {"clock-digital", false, right - 868, top + 248, 224, 108},
      {"clock-flip", false, right - 868, top + 368, 248, 124},
      {"datetime", false, right - 868, top + 504, 248, 92},
      {"pomodoro", false, right - 608, top + 802, 288, 168},
      {"quotation", false, right - 1220, bottom - 148, 340, 128},
      {"stock", false, right - 868, top + 608, 252, 200},
  };
  // On a narrow area the offsets run past the left edge: with right at 1024 and left at 0, the
  // quotation's x would be -196 and becomes 0. Only the left and top edges are held, so widgets
  // may then overlap.
  for (WidgetConfig& widget : widgets) {
    widget.x = std::max(widget.x, left);
    widget.y = std::max(widget.y, top);
  }
  return widgets;
}

StickyNote seed_welcome_note() {
  return {.id = "welcome_note",
          .title = "Chào mừng đến Orvane",
          .content =
              "- [x] Cài đặt Lịch Tháng & Lịch Ngày Âm-Dương\n"
              "- [ ] Nhập lịch từ tệp .ics hoặc đồng bộ Google Calendar\n"
              "- [ ] Thử gõ nhanh sự kiện: \"Giỗ ông 15/7 âm lịch nhắc trước 2 ngày\"\n"
              "- [ ] Tùy chỉnh Theme Glassmorphism 1-click #huongdan",
          .tags = {"huongdan"},
          .pos_x = 380,
          .pos_y = 180,
          .width = 330,
          .height = 280,
          .sort_order = 1};
}

bool is_untouched_welcome_note(const StickyNote& note) {
  // Takes over the fields that may change without an edit, then compares the whole note. A change
  // to the seeded text makes welcome notes stored earlier count as edited.
  StickyNote seeded = seed_welcome_note();
  seeded.pos_x = note.pos_x;
  seeded.pos_y = note.pos_y;
  seeded.width = note.width;
  seeded.height = note.height;
  seeded.is_open = note.is_open;
  seeded.updated_at = note.updated_at;
  return note == seeded;
}

}  // namespace orvane
