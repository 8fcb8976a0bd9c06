/*
 * Trims and parses a link, then refuses schemes other than http, https and mailto, and web links
 * that carry credentials, before the desktop opens it.
 */
#include "platform/external_link.h"

#include "base/text.h"
#include "base/unicode.h"
#include "base/url.h"

namespace orvane {

Result<void> open_external_url(Desktop& desktop, std::string_view link) {
  constexpr std::size_t longest_link = 2048;
  link = trim(link);
  // The length counts after trimming. The empty failure message is never shown, as the next line
  // replaces it.
  const auto url = link.size() <= longest_link && !has_control_character(link) ? Url::parse(link) : fail("");
  if (!url) return fail("Đường dẫn không hợp lệ.");
  if (url->scheme != "mailto") {
    if (url->scheme != "http" && url->scheme != "https") {
      return fail("Chỉ cho phép mở liên kết an toàn (http, https hoặc mailto).");
    }
    if (url->has_credentials()) return fail("Không cho phép mở đường dẫn chứa thông tin đăng nhập.");
  }
  if (auto opened = desktop.open_link(url->text()); !opened) return fail("Không thể mở liên kết: {}", opened.error());
  return {};
}

}  // namespace orvane
