/*
 * Holds the holidays of two country codes in one fixed table and turns it into the records that a
 * new database starts with. seed_holidays walks the table from top to bottom, numbers the rows as
 * it goes and splits each rank into two flags. Nothing is computed from the dates: they go over as
 * text, with their calendar beside them. seed_and_migrate asks for the list only while the
 * holidays table is empty, so an edit here does not reach a database that already has holidays.
 */
#include "db/seeds.h"

namespace orvane {
namespace {

// Every day off is a festival too.
enum Rank { Observance, Festival, DayOff };

// Pointers to string literals let the whole table be constexpr. Rows are filled by position and
// five of the six fields have the same type, so the compiler accepts two swapped texts without a
// word.
struct Seed {
  // "vi" or "en". A day may stand under both with its own rank: 12-25 is a Festival for "vi" and a
  // DayOff for "en".
  const char* country;
  // "solar" or "lunar". The date means nothing without it: "vi" has 01-01 in both calendars, as
  // two different holidays.
  const char* calendar;
  // Month, then day, each with two digits and no year, so a row stands for every year. A lunar
  // date stays lunar here and is not converted.
  const char* date;
  const char* name;
  // Compared by order as well as by equality, so the enumerators must stay in rising order.
  Rank rank;
  const char* color;
};

// Every DayOff row has this colour, but so do some Festival rows such as 02-14. The colour is
// chosen row by row and does not tell the rank.
constexpr auto rose = "#c69a9a";
constexpr auto grey = "#a1a1aa";
constexpr auto sand = "#c8b89c";
constexpr auto sage = "#a2b4a6";

// A row's place is its id.
constexpr Seed seeds[] = {
    {"vi", "solar", "01-01", "Tết Dương lịch", DayOff, rose},
    {"vi", "solar", "01-09", "Ngày truyền thống Học sinh, Sinh viên Việt Nam", Observance, grey},
    {"vi", "solar", "02-03", "Ngày thành lập Đảng Cộng sản Việt Nam", Observance, sand},
    {"vi", "solar", "02-14", "Lễ Tình nhân (Valentine)", Festival, rose},
    {"vi", "solar", "02-27", "Ngày Thầy thuốc Việt Nam", Observance, grey},
    {"vi", "solar", "03-03", "Ngày truyền thống Bộ đội Biên phòng", Observance, sage},
    {"vi", "solar", "03-08", "Ngày Quốc tế Phụ nữ", Festival, rose},
    {"vi", "solar", "03-20", "Ngày Quốc tế Hạnh phúc", Observance, sage},
    {"vi", "solar", "03-26", "Ngày thành lập Đoàn TNCS Hồ Chí Minh", Observance, grey},
    {"vi", "solar", "03-27", "Ngày Thể thao Việt Nam", Observance, sand},
    {"vi", "solar", "04-01", "Ngày Cá tháng Tư", Observance, grey},
    {"vi", "solar", "04-21", "Ngày Sách và Văn hóa đọc Việt Nam", Observance, grey},
    {"vi", "solar", "04-30", "Ngày Giải phóng miền Nam, thống nhất đất nước", DayOff, rose},
    {"vi", "solar", "05-01", "Ngày Quốc tế Lao động", DayOff, rose},
    {"vi", "solar", "05-07", "Ngày Chiến thắng Điện Biên Phủ", Observance, sand},
    {"vi", "solar", "05-15", "Ngày thành lập Đội Thiếu niên Tiền phong Hồ Chí Minh", Observance, grey},
    {"vi", "solar", "05-19", "Ngày sinh Chủ tịch Hồ Chí Minh", Observance, sand},
    {"vi", "solar", "06-01", "Ngày Quốc tế Thiếu nhi", Festival, sage},
    {"vi", "solar", "06-05", "Ngày Môi trường Thế giới", Observance, sage},
    {"vi", "solar", "06-21", "Ngày Báo chí Cách mạng Việt Nam", Observance, grey},
    {"vi", "solar", "06-28", "Ngày Gia đình Việt Nam", Festival, sand},
    {"vi", "solar", "07-01", "Ngày Bảo hiểm Y tế Việt Nam", Observance, grey},
    {"vi", "solar", "07-11", "Ngày Dân số Thế giới", Observance, grey},
    {"vi", "solar", "07-27", "Ngày Thương binh - Liệt sĩ", Observance, sand},
    {"vi", "solar", "07-28", "Ngày thành lập Công đoàn Việt Nam", Observance, sand},
    {"vi", "solar", "08-19", "Ngày Cách mạng Tháng Tám thành công", Observance, sand},
    {"vi", "solar", "09-02", "Ngày Quốc khánh nước CHXHCN Việt Nam", DayOff, rose},
    {"vi", "solar", "09-05", "Ngày Toàn dân đưa trẻ đến trường", Observance, grey},
    {"vi", "solar", "09-10", "Ngày thành lập Mặt trận Tổ quốc Việt Nam", Observance, sand},
    {"vi", "solar", "10-01", "Ngày Quốc tế Người cao tuổi", Observance, sand},
    {"vi", "solar", "10-10", "Ngày Giải phóng Thủ đô & Chuyển đổi số Quốc gia", Observance, sand},
    {"vi", "solar", "10-13", "Ngày Doanh nhân Việt Nam", Observance, grey},
    {"vi", "solar", "10-14", "Ngày thành lập Hội Nông dân Việt Nam", Observance, sage},
    {"vi", "solar", "10-20", "Ngày Phụ nữ Việt Nam", Festival, rose},
    {"vi", "solar", "10-31", "Lễ hội Halloween", Festival, grey},
    {"vi", "solar", "11-09", "Ngày Pháp luật Việt Nam", Observance, grey},
    {"vi", "solar", "11-19", "Ngày Quốc tế Nam giới", Observance, grey},
    {"vi", "solar", "11-20", "Ngày Nhà giáo Việt Nam", Festival, grey},
    {"vi", "solar", "11-23", "Ngày Di sản Văn hóa Việt Nam", Observance, sand},
    {"vi", "solar", "12-22", "Ngày thành lập Quân đội Nhân dân Việt Nam", Observance, sage},
    {"vi", "solar", "12-24", "Đêm Giáng sinh (Noel)", Festival, grey},
    {"vi", "solar", "12-25", "Lễ Giáng sinh", Festival, rose},
    {"vi", "lunar", "01-01", "Mùng 1 Tết Nguyên Đán", DayOff, rose},
    {"vi", "lunar", "01-02", "Mùng 2 Tết Nguyên Đán", DayOff, rose},
    {"vi", "lunar", "01-03", "Mùng 3 Tết Nguyên Đán", DayOff, rose},
    {"vi", "lunar", "01-04", "Mùng 4 Tết Nguyên Đán", Festival, sand},
    {"vi", "lunar", "01-05", "Mùng 5 Tết — Chiến thắng Ngọc Hồi Đống Đa", Festival, sand},
    {"vi", "lunar", "01-10", "Ngày Vía Thần Tài", Festival, sand},
    {"vi", "lunar", "01-15", "Rằm tháng Giêng (Tết Nguyên Tiêu)", Festival, sand},
    {"vi", "lunar", "03-03", "Tết Hàn Thực", Festival, sand},
    {"vi", "lunar", "03-10", "Giỗ Tổ Hùng Vương", DayOff, rose},
    {"vi", "lunar", "04-15", "Lễ Phật Đản", Festival, sand},
    {"vi", "lunar", "05-05", "Tết Đoan Ngọ", Festival, sand},
    {"vi", "lunar", "07-07", "Lễ Thất Tịch", Festival, rose},
    {"vi", "lunar", "07-15", "Lễ Vu Lan (Rằm tháng Bảy)", Festival, sand},
    {"vi", "lunar", "08-15", "Tết Trung Thu", Festival, sand},
    {"vi", "lunar", "09-09", "Tết Trùng Cửu", Observance, sand},
    {"vi", "lunar", "10-10", "Tết Cơm Mới (Trùng Thập)", Observance, sand},
    {"vi", "lunar", "10-15", "Rằm tháng Mười (Tết Hạ Nguyên)", Observance, sand},
    {"vi", "lunar", "12-23", "Tiễn Ông Công, Ông Táo về trời", Festival, sand},
    {"en", "solar", "01-01", "New Year's Day", DayOff, rose},
    {"en", "solar", "03-20", "International Day of Happiness", Observance, sage},
    {"en", "solar", "04-22", "Earth Day", Observance, sage},
    {"en", "solar", "09-21", "International Day of Peace", Observance, grey},
    {"en", "solar", "12-25", "Christmas Day", DayOff, rose},
};

}  // namespace

// Builds the list afresh on each call, in table order.
std::vector<HolidayItem> seed_holidays() {
  std::vector<HolidayItem> holidays;
  for (const Seed& seed : seeds) {
    // The size before the push is the row's index, so the ids run from seed_hol_0 to seed_hol_64.
    // A row put in the middle renumbers all that follow: one added above 04-30, now seed_hol_12,
    // would make that seed_hol_13. Appending keeps the ids as they are. The rank becomes two
    // flags: Observance gives false and false, Festival true and false, DayOff true and true.
    holidays.push_back({.id = fmt::format("seed_hol_{}", holidays.size()),
                        .date_str = seed.date,
                        .name = seed.name,
                        .calendar_type = seed.calendar,
                        .country = seed.country,
                        .is_festival = seed.rank >= Festival,
                        .is_day_off = seed.rank == DayOff,
                        .color = seed.color});
  }
  return holidays;
}

}  // namespace orvane
