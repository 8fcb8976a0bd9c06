/*
 * Posts a form to Google's token endpoint and turns the answer into a TokenGrant or a message for
 * the user. Sign-in and refresh share the path; the TokenRequest kind only chooses the wording of
 * a failure. The client is expected to be trimmed by require_oauth_client first. A message built
 * from Google's reply goes through a masking step before it is returned.
 */
#include "sync_google/oauth.h"

#include <limits>

#include "base/addresses.h"
#include "base/text.h"
#include "base/unicode.h"
#include "json/json.h"
#include "json/value.h"

namespace orvane {
namespace {

// Matters for a 2xx reply with a refresh token but no access token: request_tokens treats it as a
// failure, and without a description the whole reply becomes the message.
std::string text_without_tokens(json::Value reply) {
  for (const char* name : {"access_token", "refresh_token", "id_token"}) {
    // An empty or null one is shown as it came, lest the text tell of a token that never came.
    const json::Value& value = json::member(reply, name);
    if (!value.is_null() && value != "") reply[name] = "***";
  }
  return json::to_text(reply);
}

// An error's description may quote what was sent.
std::string without_sent_secrets(std::string message, const FormFields& sent) {
  for (const auto& [name, value] : sent) {
    const bool secret = name == "refresh_token" || name == "client_secret";
    // A very short value would only hit the message's own words.
    if (secret && value.size() >= 8) message = replace_all(message, value, "***");
  }
  return message;
}

}  // namespace

TokenGrant read_token_grant(const json::Value& reply, Instant now) {
  TokenGrant grant{.access_token = json::text_member(reply, "access_token").value_or(""),
                   .refresh_token = json::text_member(reply, "refresh_token").value_or(""),
                   .scope = json::text_member(reply, "scope").value_or("")};
  // A reply without a lifetime counts as one hour: received at second 1,000, the token expires at
  // 4,600.
  const std::int64_t lifetime = json::integer_member(reply, "expires_in").value_or(3600);
  // The lifetime comes from outside, and a signed overflow would be undefined behaviour. A huge
  // one is capped at the largest time instead.
  if (__builtin_add_overflow(now.seconds, lifetime, &grant.expires_at)) {
    grant.expires_at = std::numeric_limits<std::int64_t>::max();
  }
  return grant;
}

Result<OAuthClient> require_oauth_client(const OAuthClient& client) {
  // connect_google_account takes this failure as the sign to use the broker. The secret may be
  // blank: trimmed to nothing, it is later not sent at all.
  if (is_blank(client.id)) {
    return fail("Vui lòng nhập Google OAuth Desktop Client ID trong mục Đồng bộ Google (hỗ trợ PKCE).");
  }
  return OAuthClient{std::string(trim(client.id)), std::string(trim(client.secret))};
}

Result<TokenGrant> request_tokens(const GoogleServices& services, TokenRequest kind, FormFields fields,
                                  const OAuthClient& client) {
  if (!client.secret.empty()) fields.emplace_back("client_secret", client.secret);
  const auto response = GoogleHttp(services).send("POST", fmt::format("{}/token", addresses::google_oauth),
                                                  "application/x-www-form-urlencoded", form_text(fields));
  if (!response && kind == TokenRequest::SignIn) return fail("Lỗi đổi token Google: {}", response.error());
  if (!response) return fail("Lỗi làm mới token Google: {}", response.error());

  // An answer that is not JSON, such as an HTML error page, becomes an empty object. The grant is
  // then empty too, and the message falls back to "oauth_error" with the status not shown.
  const json::Value reply = lenient_json(*response);
  TokenGrant grant = read_token_grant(reply, services.clock.now());
  if (response->is_success() && !grant.access_token.empty()) return grant;
  // `fields` already includes the client's secret here, so that it is masked along with a refresh
  // token.
  return fail(without_sent_secrets(google_oauth_error_message(reply, kind, !client.secret.empty()), fields));
}

std::string google_oauth_error_message(const json::Value& reply, TokenRequest kind, bool secret_sent) {
  const std::string error = json::text_member(reply, "error").value_or("oauth_error");
  const std::string description = json::text_member(reply, "error_description").value_or("");
  const std::string lower = to_lower(description);

  // Comes first and also reads the description, since the code alone may not name the client. An
  // "invalid_request" described as "client_secret is missing." lands here and, when no secret was
  // sent, asks the user for one.
  if (error == "invalid_client" || contains(lower, "client_secret is missing") || contains(lower, "unauthorized")) {
    if (secret_sent) {
      return fmt::format(
          "Thông tin Client ID / Client Secret không hợp lệ (invalid_client: {}). Hãy kiểm tra lại tệp JSON OAuth "
          "loại 'Desktop app' từ Google Cloud Console.",
          description);
    }
    return "Google yêu cầu Client Secret cho OAuth Client loại 'Desktop app' (lỗi thiếu client_secret). Vui lòng dán "
           "Client Secret hoặc dùng nút 'Nhập từ tệp JSON xác thực' tải từ Google Cloud Console.";
  }
  if (error == "redirect_uri_mismatch") {
    return "Redirect URI không khớp (redirect_uri_mismatch) — vui lòng tạo OAuth Client ID loại 'Desktop app' (không "
           "dùng loại Web application).";
  }
  // Must stand before the general invalid_grant below. In a refresh the stored grant has ended and
  // the account must be connected again; in a sign-in it was the one-time code that failed.
  if (error == "invalid_grant" && kind == TokenRequest::Refresh) {
    return "Phiên đăng nhập Google đã hết hạn hoặc bị thu hồi (invalid_grant) — vui lòng kết nối lại tài khoản. (Lưu "
           "ý: nếu ứng dụng Google Cloud đang ở chế độ Testing, refresh token tự hết hạn sau 7 ngày).";
  }
  if (error == "invalid_grant") {
    return "Mã xác thực OAuth không hợp lệ hoặc đã hết hạn (invalid_grant). Vui lòng bấm Kết nối lại và hoàn tất "
           "nhanh trên trình duyệt.";
  }
  if (error == "access_denied") {
    return "Google đã từ chối quyền truy cập (access_denied). Nếu ứng dụng đang ở chế độ Testing, hãy thêm email của "
           "bạn vào danh sách Test users trên Google Cloud Console.";
  }
  return fmt::format("Lỗi xác thực Google ({}): {}", error,
                     description.empty() ? text_without_tokens(reply) : description);
}

}  // namespace orvane
