#pragma once

namespace orvane::picker_texts {

// What every file picker says, whoever opens it: the buttons, and the title of one that a page opens.
inline constexpr char open[] = "Mở";
inline constexpr char cancel[] = "Hủy";
inline constexpr char save[] = "Lưu";
inline constexpr char choose_file[] = "Chọn tệp — Orvane Pro";
inline constexpr char save_file[] = "Lưu tệp — Orvane Pro";

}  // namespace orvane::picker_texts
