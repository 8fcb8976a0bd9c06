/*
 * Checks an address in a fixed order (parse, scheme, credentials, host) and answers with the
 * parsed URL or with the message of the first check that fails.
 */
#include "feeds/update_address.h"

#include <algorithm>

#include "base/addresses.h"
#include "base/text.h"

namespace orvane {

Result<Url> validate_update_manifest_url(std::string_view text) {
  auto url = Url::parse(is_blank(text) ? addresses::update_manifest : trim(text));
  if (!url) return fail("URL manifest cập nhật không hợp lệ: {}", url.error());
  if (url->scheme != "https") return fail("Chỉ chấp nhận URL cập nhật giao thức HTTPS an toàn.");
  if (url->has_credentials()) return fail("URL cập nhật không được chứa thông tin đăng nhập.");
  // The whole host must equal a listed one, so a subdomain passes only if it is listed itself.
  if (std::ranges::count(addresses::update_hosts, *url->host) == 0) {
    return fail("Tên miền cập nhật '{}' không thuộc máy chủ tin cậy.", *url->host);
  }
  return url;
}

}  // namespace orvane
