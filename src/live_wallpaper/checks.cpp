/*
 * Decides which ids may name files and which addresses may be contacted, and sends the wallpaper
 * requests. The validators answer with a trimmed copy, which callers should use instead of their
 * input. wallpaper_http_get checks redirects but not the first address, so that one must be
 * validated beforehand.
 */
#include "live_wallpaper/checks.h"

#include <algorithm>

#include "base/addresses.h"
#include "base/product.h"
#include "base/text.h"
#include "base/url.h"

namespace orvane {
namespace {

bool is_allowed_host(std::string_view host) {
  const auto& allowed = addresses::wallpaper_hosts;
  // Subdomains are accepted for the last entry only, so the order of the list matters. The added
  // dot keeps whole labels: if that entry were b.c, x.b.c would pass and xb.c would not.
  return std::ranges::count(allowed, host) > 0 || host.ends_with(fmt::format(".{}", allowed.back()));
}

Result<void> wallpaper_redirect_policy(const std::string& url, int followed) {
  // A redirect may go on with followed at 0, 1 or 2 and is refused at 3.
  if (followed >= 3) return fail("Quá nhiều chuyển hướng máy chủ");
  if (!validate_wallpaper_url(url)) return fail("Chuyển hướng tới tên miền không được phép");
  return {};
}

}  // namespace

Result<std::string> validate_wallpaper_id(std::string_view id) {
  id = trim(id);
  // The length is measured after trimming: 64 characters pass, 65 do not.
  if (id.empty() || id.size() > 64) return fail("Mã hình nền động không hợp lệ.");
  const auto is_allowed = [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '_'; };
  if (!std::ranges::all_of(id, is_allowed)) return fail("Mã hình nền động chứa ký tự không hợp lệ.");
  return std::string(id);
}

Result<std::string> validate_wallpaper_url(std::string_view url) {
  constexpr std::string_view https = "https://";
  url = trim(url);
  if (!url.starts_with(https)) return fail("URL máy chủ hình nền động phải sử dụng HTTPS an toàn.");

  const std::string_view authority = split(url.substr(https.size()), '/').front();
  // The host is the one that the client will connect to: "?", "#" and "\" end it just as "/" does.
  const auto parsed = Url::parse(url);
  if (authority.empty() || contains(authority, "@") || !parsed || !parsed->host || parsed->has_credentials()) {
    return fail("URL hình nền động không hợp lệ.");
  }
  if (!is_allowed_host(*parsed->host)) {
    return fail("Tên miền '{}' không thuộc máy chủ phân phối chính thức.", *parsed->host);
  }
  return std::string(url);
}

Result<void> wallpaper_http_get(HttpTransport& http, const std::string& url, std::chrono::seconds timeout,
                                const HttpSink& sink, std::optional<std::uint64_t> largest_body) {
  const HttpRequest request{.url = url,
                            .user_agent = fmt::format("OrvanePro/{}", product::version),
                            .timeout = timeout,
                            .largest_body = largest_body};
  return http_stream(http, request, sink, wallpaper_redirect_policy);
}

}  // namespace orvane
