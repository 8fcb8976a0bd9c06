#pragma once

#include <array>
#include <string_view>

// The fixed vocabulary of the almanac.
namespace orvane::almanac {

inline constexpr std::string_view weekdays[] = {"Chủ nhật", "Thứ hai", "Thứ ba", "Thứ tư",
                                                "Thứ năm",  "Thứ sáu", "Thứ bảy"};
inline constexpr std::string_view stems[] = {"Giáp", "Ất", "Bính", "Đinh", "Mậu", "Kỷ", "Canh", "Tân", "Nhâm", "Quý"};
inline constexpr std::string_view branches[] = {"Tý",  "Sửu", "Dần",  "Mão", "Thìn", "Tỵ",
                                                "Ngọ", "Mùi", "Thân", "Dậu", "Tuất", "Hợi"};
// By branch.
inline constexpr std::string_view hour_periods[] = {"23:00-01:00", "01:00-03:00", "03:00-05:00", "05:00-07:00",
                                                    "07:00-09:00", "09:00-11:00", "11:00-13:00", "13:00-15:00",
                                                    "15:00-17:00", "17:00-19:00", "19:00-21:00", "21:00-23:00"};

// Each covers two days of the sixty-day cycle.
inline constexpr std::string_view nap_am[] = {
    "Hải Trung Kim (Vàng trong biển)",    "Lư Trung Hỏa (Lửa trong lò)",        "Đại Lâm Mộc (Gỗ rừng già)",
    "Lộ Bàng Thổ (Đất ven đường)",        "Kiếm Phong Kim (Vàng đầu mũi kiếm)", "Sơn Đầu Hỏa (Lửa trên núi)",
    "Giản Hạ Thủy (Nước khe suối)",       "Thành Đầu Thổ (Đất đầu thành)",      "Bạch Lạp Kim (Vàng sáp ong)",
    "Dương Liễu Mộc (Gỗ cây dương liễu)", "Tuyền Trung Thủy (Nước trong suối)", "Ốc Thượng Thổ (Đất nóc nhà)",
    "Tích Lịch Hỏa (Lửa sấm sét)",        "Tùng Bách Mộc (Gỗ tùng bách)",       "Trường Lưu Thủy (Nước chảy dài)",
    "Sa Trung Kim (Vàng trong cát)",      "Sơn Hạ Hỏa (Lửa dưới núi)",          "Bình Địa Mộc (Gỗ đồng bằng)",
    "Bích Thượng Thổ (Đất tò vò)",        "Kim Bạch Kim (Vàng pha bạc)",        "Phú Đăng Hỏa (Lửa đèn to)",
    "Thiên Hà Thủy (Nước trên trời)",     "Đại Dịch Thổ (Đất nền nhà)",         "Thoa Xuyến Kim (Vàng trang sức)",
    "Tang Đố Mộc (Gỗ cây dâu)",           "Đại Khê Thủy (Nước khe lớn)",        "Sa Trung Thổ (Đất pha cát)",
    "Thiên Thượng Hỏa (Lửa trên trời)",   "Thạch Lựu Mộc (Gỗ cây thạch lựu)",   "Đại Hải Thủy (Nước biển lớn)"};

// Term i begins when the Sun reaches 15·i degrees.
inline constexpr std::string_view solar_terms[] = {
    "Xuân phân",  "Thanh minh", "Cốc vũ",   "Lập hạ",   "Tiểu mãn", "Mang chủng", "Hạ chí",      "Tiểu thử",
    "Đại thử",    "Lập thu",    "Xử thử",   "Bạch lộ",  "Thu phân", "Hàn lộ",     "Sương giáng", "Lập đông",
    "Tiểu tuyết", "Đại tuyết",  "Đông chí", "Tiểu hàn", "Đại hàn",  "Lập xuân",   "Vũ thủy",     "Kinh trập"};

struct Star {
  std::string_view name;
  bool is_good;
};

inline constexpr Star stars[] = {
    {"Thanh Long Hoàng Đạo", true}, {"Minh Đường Hoàng Đạo", true}, {"Thiên Hình Hắc Đạo", false},
    {"Chu Tước Hắc Đạo", false},    {"Kim Quỹ Hoàng Đạo", true},    {"Kim Đường Hoàng Đạo", true},
    {"Bạch Hổ Hắc Đạo", false},     {"Ngọc Đường Hoàng Đạo", true}, {"Thiên Lao Hắc Đạo", false},
    {"Nguyên Vũ Hắc Đạo", false},   {"Tư Mệnh Hoàng Đạo", true},    {"Câu Trần Hắc Đạo", false},
};

// The branches of the good hours, by the branch of the day modulo 6.
inline constexpr int good_hours[6][6] = {
    {0, 1, 3, 6, 8, 9}, {2, 3, 5, 8, 10, 11}, {0, 1, 4, 5, 7, 10},
    {0, 2, 3, 6, 7, 9}, {2, 4, 5, 8, 9, 11},  {1, 4, 6, 7, 10, 11},
};

// Shorter lists end in empty texts.
using Works = std::array<std::string_view, 5>;

struct Truc {
  std::string_view name;
  Works good_works;
  Works bad_works;
};

inline constexpr Truc trucs[] = {
    {"Trực Kiến", {"Khởi công", "Xuất hành", "Nhậm chức", "Gặp gỡ đối tác"}, {"Động thổ lớn", "Đào giếng", "Chôn cất"}},
    {"Trực Trừ",
     {"Dọn dẹp", "Chữa bệnh", "Cắt tóc", "Giải trừ việc cũ"},
     {"Ký hợp đồng lớn", "Khai trương", "Cưới hỏi"}},
    {"Trực Mãn", {"Khai trương", "Cầu tài", "Nhập kho", "Ký kết hợp đồng"}, {"Kiện tụng", "Nhậm chức mới"}},
    {"Trực Bình", {"Sửa chữa đường xá", "Giao dịch thường nhật", "Thăm hỏi"}, {"Động thổ", "An táng", "Kiện tụng"}},
    {"Trực Định", {"Cưới hỏi", "Đính hôn", "Ký kết", "Họp bàn kế hoạch"}, {"Kiện tụng", "Xuất hành xa"}},
    {"Trực Chấp",
     {"Xây dựng", "Ký nhận", "Tuyển dụng", "Trồng cây"},
     {"Chuyển nhà", "Xuất hành đường dài", "Khai trương"}},
    {"Trực Phá",
     {"Phá dỡ công trình cũ", "Chữa bệnh", "Thanh lý tồn đọng"},
     {"Cưới hỏi", "Khai trương", "Ký kết quan trọng"}},
    {"Trực Nguy", {"Cúng lễ", "An vị", "Lập kế hoạch dự phòng"}, {"Leo cao", "Đi thuyền xa", "Khởi công lớn"}},
    {"Trực Thành", {"Khai trương", "Cưới hỏi", "Nhập trạch", "Ký kết giao dịch"}, {"Kiện tụng", "Tranh chấp"}},
    {"Trực Thu", {"Thu nợ", "Nhập kho", "Cất trữ tài sản", "Học tập"}, {"Khai trương", "Xuất hành xa", "An táng"}},
    {"Trực Khai", {"Khai trương", "Khởi công", "Xuất hành", "Động thổ", "Ký hợp đồng"}, {"An táng", "Phá thổ mộ phần"}},
    {"Trực Bế",
     {"Đắp đê", "Sửa tường", "Bảo trì", "Nghỉ ngơi dưỡng sức"},
     {"Khai trương", "Xuất hành", "Cưới hỏi", "Nhậm chức"}},
};

struct Omen {
  std::string_view name;
  std::string_view description;
  bool is_good;
};

inline constexpr Omen departure_omens[] = {
    {"Đại An", "Mọi việc tốt lành, cầu tài đi hướng Tây Nam, nhà cửa yên ổn", true},
    {"Lưu Niên", "Việc dễ chậm trễ, khó thành ngay, nên cẩn trọng lời ăn tiếng nói", false},
    {"Tốc Hỷ", "Tin vui sắp đến, cầu tài hướng Nam thuận lợi, gặp quý nhân", true},
    {"Xích Khẩu", "Dễ xảy ra tranh cãi, thị phi, nên giữ bình tĩnh khi giao tiếp", false},
    {"Tiểu Cát", "Rất tốt lành, buôn bán có lời, đi xa bình an, hòa hợp", true},
    {"Không Vong", "Không nên mưu sự lớn, dễ hao tổn, nên ưu tiên nghỉ ngơi", false},
};

inline constexpr std::string_view departure_slots[] = {
    "23:00-01:00 & 11:00-13:00 (Tý - Ngọ)",    "01:00-03:00 & 13:00-15:00 (Sửu - Mùi)",
    "03:00-05:00 & 15:00-17:00 (Dần - Thân)",  "05:00-07:00 & 17:00-19:00 (Mão - Dậu)",
    "07:00-09:00 & 19:00-21:00 (Thìn - Tuất)", "09:00-11:00 & 21:00-23:00 (Tỵ - Hợi)"};

}  // namespace orvane::almanac
