/*
 * Asks for the update manifest, compares its version with the running one and reports the outcome.
 * The manifest address, the targets of redirects and the download address in the reply all go
 * through validate_update_manifest_url, so one rule decides where an update may come from.
 * Versions are compared as numbers by parse_app_version, while the result carries them as text.
 */
#include "feeds/update_check.h"

#include "base/product.h"
#include "base/text.h"
#include "feeds/feed_client.h"
#include "feeds/update_address.h"

namespace orvane {
namespace {

// Drops a whole run of v's. When nothing else is in the text the search gives npos, which substr
// would throw on, so it is capped to the size and the result is empty.
std::string_view without_leading_v(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of("vV"), text.size()));
}

Result<void> update_redirect_policy(const std::string& url, int followed) {
  if (followed >= 4) return fail("Quá nhiều chuyển hướng khi kiểm tra cập nhật.");
  TRY(validate_update_manifest_url(url));
  return {};
}

// The second key is the one that a code host's description of a release uses.
std::string text_under(const json::Value& manifest, std::string_view key, std::string_view second_key,
                       std::string_view fallback) {
  return json::text_member(manifest, key)
      .value_or(json::text_member(manifest, second_key).value_or(std::string(fallback)));
}

}  // namespace

// "v1.4.2-beta" gives {1, 4, 2, false}. The suffix is split off first, then anything from a '+' on
// is cut from the core, so "1.4.2+7" gives {1, 4, 2, true}.
AppVersion parse_app_version(std::string_view text) {
  text = without_leading_v(trim(text));
  const auto [core, suffix] = split_once(text, '-').value_or(std::pair(text, ""));
  auto parts = split(core.substr(0, core.find('+')), '.');
  // Missing parts become empty and read as 0, so "2" equals "2.0.0"; parts after the third are
  // dropped. Without the resize, number(2) could index past the end.
  parts.resize(3);
  const auto number = [&](std::size_t index) { return parse_number<std::uint32_t>(parts[index]).value_or(0); };
  return {number(0), number(1), number(2), suffix.empty()};
}

Result<UpdateCheckResult> check_update_manifest(HttpTransport& http, std::string_view manifest_url) {
  const std::string url = TRY(validate_update_manifest_url(manifest_url)).text();
  const HttpRequest request{.url = url,
                            .headers = {{"Cache-Control", "no-cache"}},
                            .user_agent = fmt::format("Orvane/{}", product::version),
                            .timeout = std::chrono::seconds(10)};
  const auto manifest = TRY(fetch_json(http, request,
                                       {.connection = "Không thể kết nối máy chủ cập nhật: {}",
                                        .status = "Máy chủ cập nhật phản hồi mã lỗi HTTP {}.",
                                        .body = "Tệp manifest cập nhật không hợp lệ: {}"},
                                       update_redirect_policy));

  // A manifest with neither key counts as the running version, so has_update comes out false.
  const std::string latest(without_leading_v(text_under(manifest, "version", "tag_name", product::version)));
  std::string download = text_under(manifest, "download_url", "html_url", "");
  // A blank address must not reach the validator, which would turn it into the built-in manifest
  // address and offer that as the download.
  download = is_blank(download) ? "" : TRY(validate_update_manifest_url(download)).text();
  return UpdateCheckResult{
      .current_version = std::string(product::version),
      .latest_version = latest,
      .has_update = parse_app_version(latest) > parse_app_version(product::version),
      .release_notes = text_under(manifest, "notes", "body", "Bản cập nhật cải thiện hiệu năng và sửa lỗi."),
      .download_url = download,
      .sha256 = std::string(trim(json::text_member(manifest, "sha256").value_or(""))),
      .checked_url = url};
}

}  // namespace orvane
