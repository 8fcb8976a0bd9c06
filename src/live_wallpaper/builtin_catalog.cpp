/*
 * Holds a fixed table of wallpapers and turns it into full catalogue items, deriving the media
 * addresses from each id. No network or disk is touched, so the list is there even when the server
 * is not. load_library_items then filters these items and sets their local state just as it does
 * with remote ones.
 */
#include "live_wallpaper/builtin_catalog.h"

#include "base/addresses.h"

namespace orvane {
namespace {

// Holds just what differs between the entries. Plain pointers to literals let the table be built
// at compile time; the catalogue item makes its own copies.
struct BuiltinVideo {
  // Names the media files on the server and the video in the cache, so changing it orphans copies
  // already downloaded. It must satisfy validate_wallpaper_id, or the entry is dropped from the
  // catalogue, and it must be unique, since a lookup by id stops at the first match.
  const char* id;
  const char* title;
  const char* subtitle;
  // A grouping key that is separate from the flag below: rain-glass-mountain is in lofi and is
  // featured as well.
  const char* category;
  // Shown text that mentions 4K in each row, so it has to agree with the resolution that
  // make_builtin_catalog_item sets for all of them.
  const char* badge;
  std::uint32_t duration_sec;
  bool featured;
};

// The order of the rows is the order of the resulting list. A new row also needs a video, a
// thumbnail and a preview on the media server, all named after its id.
constexpr BuiltinVideo builtin_videos[] = {
    {"morning-meadow", "Bình Minh Thảo Nguyên",
     "Đồng cỏ xanh rì rào dưới bầu trời mây trắng nắng sớm trong trẻo, êm dịu", "featured", "Nổi bật · 4K", 14, true},
    {"rain-glass-mountain", "Mưa Rơi Kính Núi Sương",
     "Giọt mưa trượt chân thực trên mặt kính nhìn ra dãy núi xanh mù sương thư giãn", "lofi", "Thư giãn · 4K", 10,
     true},
    {"silk-fluid-aurora", "Dòng Chảy Ánh Sáng 3D",
     "Mô phỏng dòng chất lỏng đa sắc uốn lượn mềm mại như dải lụa phát sáng 3D", "art3d", "Nghệ thuật · 4K", 10, true},
    {"deep-sea-medusa", "Sứa Phát Sáng Đại Dương",
     "Đàn sứa phát quang tím lam bơi uyển chuyển trong lòng đại dương sâu thẳm", "art3d", "Nghệ thuật · 4K", 10, false},
    {"dark-ocean-waves", "Sóng Đêm Tối Giản",
     "Lớp sóng địa hình đơn sắc chuyển động trầm lắng, tôn rõ chữ và Widget Desktop", "art3d", "Tối giản · 4K", 10,
     false},
    {"digital-emerald-rain", "Mưa Số Ma Trận",
     "Dòng ký tự xanh ngọc rơi nhịp nhàng trên nền đen sâu phong cách công nghệ", "art3d", "Công nghệ · 4K", 10, false},
    {"halong-emerald", "Vịnh Hạ Long Kỳ Quan Biển Ngọc",
     "Cảnh quay thực tế từ trên cao vịnh biển xanh ngọc và đảo đá vôi hùng vĩ Việt Nam", "vietnam", "Việt Nam · 4K", 9,
     true},
    {"halong-sunset", "Hoàng Hôn Vịnh Biển Việt Nam",
     "Nắng chiều vàng óng trải dài trên mặt vịnh cùng thuyền neo đậu yên bình", "vietnam", "Việt Nam · 4K", 9, true},
    {"cloud-sea-sunrise", "Biển Mây Bình Minh Đỉnh Núi",
     "Biển mây trắng cuộn trôi dưới chân trời hừng đông rực rỡ góc quay trên không", "vietnam", "Săn mây · 4K", 10,
     true},
    {"dalat-pine-mist", "Rừng Thông Sương Mù Sáng Sớm",
     "Tán rừng thông cao nguyên mờ ảo trong làn sương mai thanh bình mát lành", "vietnam", "Thiên nhiên · 4K", 10,
     false},
    {"phuquoc-ocean", "Sóng Biển Ngọc Bãi Cát",
     "Sóng biển xanh ngọc bọt trắng vỗ nhịp nhàng lên bãi cát vàng góc nhìn flycam", "nature", "Biển đảo · 4K", 10,
     true},
    {"sunset-sailboat", "Hoàng Hôn Cánh Buồm Đại Dương",
     "Mặt trời lặn rực đỏ trên đường chân trời đại dương cùng cánh buồm lướt êm", "nature", "Hoàng hôn · 4K", 10,
     false},
    {"emerald-waterfall", "Thác Nước Rừng Xanh Nhiệt Đới",
     "Dòng thác trắng xóa đổ xuống vách đá rêu phong dưới ánh nắng xuyên tán rừng", "nature", "Thiên nhiên · 4K", 10,
     false},
    {"sakura-breeze", "Hoa Anh Đào Nắng Xuân",
     "Nhánh hoa anh đào hồng phấn đung đưa nhẹ nhàng giữa bầu trời xuân trong xanh", "nature", "Mùa xuân · 4K", 10,
     false},
    {"autumn-maple", "Rừng Phong Thu Sương Núi",
     "Thung lũng rừng lá vàng đỏ mùa thu ẩn hiện trong dải sương trắng bồng bềnh", "nature", "Mùa thu · 4K", 10, false},
    {"arctic-aurora", "Cực Quang Bắc Cực Thực Tế",
     "Dải cực quang xanh lục uốn lượn rực rỡ trên nền trời sao và đỉnh núi đêm", "cosmos", "Cực quang · 4K", 10, true},
    {"deep-nebula-cosmos", "Bầu Trời Sao & Hồ Gương Đêm",
     "Dải ngân hà xoay chậm phản chiếu sắc nét xuống mặt hồ phẳng lặng như gương", "cosmos", "Vũ trụ · 4K", 10, true},
    {"lofi-rain-window", "Mưa Rơi Cửa Kính Đêm Ấm",
     "Những giọt mưa thật lăn dài trên kính cửa sổ hòa cùng ánh đèn đêm ấm áp", "lofi", "Thư giãn · 4K", 10, false},
};

// Needs media_base without a slash at its end, as the formats add one: the id morning-meadow gives
// /videos/morning-meadow.mp4, /thumbs/morning-meadow.jpg and /previews/morning-meadow.mp4 below
// it. size_bytes is not set and stays 0, so set_local_state has no expected size to compare a
// cached file with. The download fields keep their defaults until that function has looked in the
// cache.
LiveWallpaperCatalogItem make_builtin_catalog_item(std::string_view media_base, const BuiltinVideo& video) {
  return {.id = video.id,
          .title = video.title,
          .subtitle = video.subtitle,
          .category = video.category,
          .video_url = fmt::format("{}/videos/{}.mp4", media_base, video.id),
          .thumb_url = fmt::format("{}/thumbs/{}.jpg", media_base, video.id),
          .preview_url = fmt::format("{}/previews/{}.mp4", media_base, video.id),
          .resolution = "3840×2160",
          .fps = 60,
          .duration_sec = video.duration_sec,
          .featured = video.featured,
          .badge = video.badge};
}

}  // namespace

std::vector<LiveWallpaperCatalogItem> builtin_wallpaper_catalog() {
  std::vector<LiveWallpaperCatalogItem> items;
  for (const BuiltinVideo& video : builtin_videos) {
    // The addresses built from this base must pass validate_wallpaper_url like remote ones, so its
    // host has to be among the allowed ones.
    items.push_back(make_builtin_catalog_item(addresses::wallpaper_media, video));
  }
  return items;
}

}  // namespace orvane
