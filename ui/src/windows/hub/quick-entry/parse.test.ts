import { expect, test } from "vitest";
import { timeLabel } from "../../../lib/days";
import { describeRecurrence, describeReminder } from "../events/model";
import { parseQuickEntry } from "./parse";

// A Wednesday.
const NOW = { date: "2025-03-12", time: "10:00", lunar: { year: 2025, month: 2, day: 13 }, inLeapMonth: false };

/** "title | date | time | recurrence", with "âl" and the leap rule after a lunar date. */
function summary(text: string, now = NOW) {
  const { event, problem } = parseQuickEntry(text, now);
  const date = event.calendar_type === "lunar" ? `${event.start_date} âl ${event.leap_rule}` : event.start_date;
  const repeats = event.recurrence_type === "once" ? [] : [describeRecurrence(event)];
  return problem ?? [event.title, date, timeLabel(event), ...repeats].join(" | ");
}

test.each([
  ["Giỗ ông 15/7 âm lịch nhắc trước 2 ngày", "Giỗ ông | 2025-07-15 âl non_leap | Cả ngày | Hàng năm"],
  ["gio ong 15/7 am lich nhac truoc 2 ngay", "Gio ong | 2025-07-15 âl non_leap | Cả ngày | Hàng năm"],
  ["Giỗ bà 5/1".normalize("NFD"), "Giỗ bà | 2026-01-05 âl non_leap | Cả ngày | Hàng năm"],
  ["Giỗ cụ 30/4 (dương lịch)", "Giỗ cụ | 2025-04-30 | Cả ngày | Hàng năm"],
  ["Cưới Lan 12/10 âm 11h", "Cưới Lan | 2025-10-12 âl non_leap | 11:00"],
  ["Lễ chùa 15/6 nhuận", "Lễ chùa | 2025-06-15 âl on_leap | Cả ngày"],
  ["Cúng rằm hàng tháng", "Cúng rằm | 2025-02-15 âl both | Cả ngày | Hàng tháng"],
  ["Thắp hương mùng 1 hằng tháng", "Thắp hương | 2025-03-01 âl both | Cả ngày | Hàng tháng"],
  ["Cúng ông Táo 23 tháng chạp hàng năm", "Cúng ông Táo | 2025-12-23 âl non_leap | Cả ngày | Hàng năm"],
  ["Sinh nhật Mai 29/2", "Sinh nhật Mai | 2028-02-29 | Cả ngày | Hàng năm"],
  ["Nộp thuế ngày 31 tháng 3 năm 2026", "Nộp thuế | 2026-03-31 | Cả ngày"],
  ["Trả tiền nhà ngày 5 hàng tháng", "Trả tiền nhà | 2025-04-05 | Cả ngày | Hàng tháng"],
  ["Khám răng 9h30 12/3/26", "Khám răng | 2026-03-12 | 09:30"],
  ["họp nhóm 3h chiều mai", "Họp nhóm | 2025-03-13 | 15:00"],
  ["Mai 14:05 gặp chị Mai", "Gặp chị Mai | 2025-03-13 | 14:05"],
  ["Ăn tối mai lúc 7 giờ rưỡi", "Ăn tối | 2025-03-13 | 19:30"],
  ["Tối nay xem phim", "Xem phim | 2025-03-12 | 19:00"],
  ["Gọi mẹ 8h", "Gọi mẹ | 2025-03-13 | 08:00"],
  ["Lấy xe 3 ngày nữa", "Lấy xe | 2025-03-15 | Cả ngày"],
  ["Họp 9-11h thứ sáu", "Họp | 2025-03-14 | 09:00"],
  ["Giao ban sáng thứ 2 hàng tuần", "Giao ban | 2025-03-17 | 08:00 | Hàng tuần (T2)"],
  ["Yoga thứ 2, 4, 6 lúc 18h", "Yoga | 2025-03-12 | 18:00 | Hàng tuần (T2, T4, T6)"],
  ["Đi lễ mỗi chủ nhật", "Đi lễ | 2025-03-16 | Cả ngày | Hàng tuần (CN)"],
  ["Về quê thứ bảy tuần sau", "Về quê | 2025-03-22 | Cả ngày"],
  ["Báo cáo tuần sau", "Báo cáo | 2025-03-19 | Cả ngày"],
  ["Đón con 16h30 thứ 2 đến thứ 6", "Đón con | 2025-03-12 | 16:30 | Thứ hai đến thứ sáu"],
  ["Uống thuốc hàng ngày 21h", "Uống thuốc | 2025-03-12 | 21:00 | Hàng ngày"],
  ["Họp 15h nhắc đúng giờ", "Họp | 2025-03-12 | 15:00"],
  // Words and numbers that only look like dates and times.
  ["Giao hàng ngày mai", "Giao hàng | 2025-03-13 | Cả ngày"],
  ["Mua hoa mai, sửa mái nhà", "Mua hoa mai, sửa mái nhà | 2025-03-12 | Cả ngày"],
  ["Tiêm lần thứ 2 phòng 305", "Tiêm lần thứ 2 phòng 305 | 2025-03-12 | Cả ngày"],
  ["Mua 500g thịt, thu 2 triệu", "Mua 500g thịt, thu 2 triệu | 2025-03-12 | Cả ngày"],
  ["Siêu âm 20/3", "Siêu âm | 2025-03-20 | Cả ngày"],
  ["Họp 31/2", "Không có ngày này trong lịch."],
  ["Họp 25h", "Giờ không hợp lệ."],
  ["Họp mai nhắc trước 90 ngày", "Chỉ có thể nhắc cách sự kiện tối đa 60 ngày."],
  ["9h sáng mai", "Hãy thêm tên sự kiện."],
])("%s", (text, understood) => expect(summary(text)).toBe(understood));

test.each([
  ["Giỗ ông 15/7 âm lịch nhắc trước 2 ngày", "Nhắc trước 2 ngày"],
  ["Họp 15h, báo trước 1 tiếng", "Nhắc trước 1 giờ"],
  ["Họp 15h nhắc tôi sau 10p", "Nhắc sau 10 phút"],
  ["Thi 1/6 nhắc trước một tuần", "Nhắc trước 7 ngày"],
  ["Họp 15h không nhắc", "Không nhắc"],
  ["Họp 15h nhắc đúng giờ", "Nhắc đúng giờ"],
  ["Tiêm phòng 9h nhac dung gio", "Nhắc đúng giờ"],
])("the reminder of %s", (text, reminder) => expect(describeReminder(parseQuickEntry(text, NOW).event)).toBe(reminder));

test.each([
  ["Cúng rằm", "Cúng rằm | 2025-06-15 âl on_leap | Cả ngày"],
  ["Giỗ ông 15/6", "Giỗ ông | 2026-06-15 âl non_leap | Cả ngày | Hàng năm"],
])("in a leap month, %s", (text, understood) => {
  const now = { ...NOW, date: "2025-08-03", lunar: { year: 2025, month: 6, day: 10 }, inLeapMonth: true };
  expect(summary(text, now)).toBe(understood);
});
