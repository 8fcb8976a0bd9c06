#include "sync_google/broker.h"

#include "base/addresses.h"
#include "json/value.h"

namespace orvane {
namespace {

std::string broker_url(std::string_view path) {
  return fmt::format("{}{}", addresses::sign_in_broker, path);
}

}  // namespace

std::string broker_host() {
  const auto url = Url::parse(addresses::sign_in_broker);
  return url ? url->host.value_or("") : "";
}

std::string broker_login_address(const GoogleServices& services, std::uint16_t port, const std::string& state) {
  const auto config = GoogleHttp(services).get(broker_url("/api/config"));
  const bool direct = config && json::bool_member(lenient_json(*config), "calendar_oauth_enabled").value_or(false);
  return broker_url(
      fmt::format("/app-connect?port={}&state={}&mode=sync{}", port, percent_encode(state), direct ? "&direct=1" : ""));
}

Result<BrokerGrant> exchange_bridge_code(const GoogleServices& services, const std::string& bridge_code) {
  const auto response = GoogleHttp(services).post(broker_url("/api/exchange"), {{"bridge_code", bridge_code}});
  if (!response) return fail("Không thể trao đổi mã kết nối với cổng xác thực: {}", response.error());
  if (!response->is_success()) return fail("Mã kết nối đã hết hạn — vui lòng bấm Đăng nhập lại.");

  const json::Value reply = TRY(json::parse(response->body));
  const std::string email = json::text_member(reply, "email").value_or("google_user");
  TokenGrant tokens = read_token_grant(reply, services.clock.now());
  if (tokens.access_token.empty()) {
    return fail(
        "Đã xác thực Gmail {}! Tuy nhiên dịch vụ đồng bộ Google Calendar chưa hoàn tất cấu hình OAuth trên máy chủ. "
        "Vui lòng thử lại sau hoặc mở mục 'OAuth nâng cao' để sử dụng Client ID riêng.",
        email);
  }
  return BrokerGrant{{email, json::text_member(reply, "display_name").value_or(email)}, std::move(tokens)};
}

Result<TokenGrant> refresh_through_broker(const GoogleServices& services, const std::string& refresh_token) {
  const auto response = GoogleHttp(services).post(broker_url("/api/refresh"), {{"refresh_token", refresh_token}});
  if (!response) return fail("Lỗi làm mới token qua {}: {}", broker_host(), response.error());
  TokenGrant grant = read_token_grant(lenient_json(*response), services.clock.now());
  if (response->is_success() && !grant.access_token.empty()) return grant;
  return fail("Phiên đăng nhập Google qua {} đã hết hạn — vui lòng bấm Đăng nhập lại.", broker_host());
}

}  // namespace orvane
