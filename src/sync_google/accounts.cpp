#include "sync_google/accounts.h"

#include <algorithm>

#include "base/text.h"
#include "db/database.h"
#include "json/json.h"
#include "platform/crypto.h"

namespace orvane {
namespace {

constexpr std::int64_t expiry_margin_seconds = 90;
constexpr std::string_view broker_mode = "web_broker";

std::string auth_mode_key(const std::string& account_id) {
  return "google_auth_mode_" + account_id;
}

std::string scope_warnings_key(const std::string& account_id) {
  return "oauth_scope_warn_" + account_id;
}

std::vector<std::string> scope_warnings(std::string_view scope, SignInRoute route) {
  std::vector<std::string> warnings;
  const auto expect = [&](std::string_view part, std::string_view service) {
    if (scope.empty() || contains(scope, part)) return;
    warnings.push_back(fmt::format("Tài khoản chưa cấp quyền {}.", service));
  };
  expect("calendar", "Google Calendar");
  expect("tasks", "Google Tasks/Keep Reminders");
  expect("drive.appdata",
         route == SignInRoute::Direct ? "Google Drive AppData (đồng bộ Ghi chú & Lịch Âm)" : "Google Drive AppData");
  return warnings;
}

void take_tokens(SyncAccount& account, const TokenGrant& grant) {
  account.access_token = grant.access_token;
  if (!grant.refresh_token.empty()) account.refresh_token = grant.refresh_token;
  account.expires_at = grant.expires_at;
}

Result<TokenGrant> refresh_tokens(const GoogleServices& services, const SyncAccount& account,
                                  const OAuthClient& given) {
  if (services.db.kv_get(auth_mode_key(account.id)).value_or(std::nullopt) == broker_mode) {
    return refresh_through_broker(services, account.refresh_token);
  }
  const OAuthClient client = TRY(require_oauth_client(given));
  return request_tokens(
      services, TokenRequest::Refresh,
      {{"client_id", client.id}, {"refresh_token", account.refresh_token}, {"grant_type", "refresh_token"}}, client);
}

}  // namespace

Result<SyncAccount> find_sync_account(Database& db, std::string_view id) {
  for (SyncAccount& account : TRY(db.list_sync_accounts())) {
    if (account.id == id) return std::move(account);
  }
  return fail("Không tìm thấy tài khoản Google đã kết nối.");
}

SyncAccount mask_sync_account_tokens(SyncAccount account) {
  for (std::string* token : {&account.access_token, &account.refresh_token}) {
    if (!token->empty()) *token = "***";
  }
  return account;
}

Result<SyncAccount> save_signed_in_account(const GoogleServices& services, SignInRoute route,
                                           const GoogleProfile& profile, const TokenGrant& grant) {
  Database& db = services.db;
  SyncAccount account{.id = "google_" + sha256_hex(profile.email).substr(0, 12),
                      .provider = "google",
                      .email = profile.email,
                      .display_name = profile.display_name,
                      .sync_token = "{}",
                      .last_sync_at = services.clock.timestamp()};
  TRY(db.transaction([&]() -> Result<void> {
    const auto accounts = TRY(db.list_sync_accounts());
    const auto existing = std::ranges::find_if(accounts, [&](const SyncAccount& other) {
      return route == SignInRoute::Direct ? equals_ignoring_ascii_case(other.email, account.email)
                                          : other.id == account.id;
    });
    if (existing != accounts.end()) {
      account.refresh_token = existing->refresh_token;
      account.sync_token = existing->sync_token;
      if (!existing->last_sync_at.empty()) account.last_sync_at = existing->last_sync_at;
    }
    take_tokens(account, grant);
    ignore(db.kv_set(scope_warnings_key(account.id), json::to_text(scope_warnings(grant.scope, route))));
    ignore(db.kv_set(auth_mode_key(account.id), route == SignInRoute::Direct ? "direct" : broker_mode));
    TRY(db.save_sync_account(account));
    return {};
  }));
  return account;
}

std::vector<std::string> stored_scope_warnings(Database& db, const std::string& account_id) {
  const std::string text = db.kv_get(scope_warnings_key(account_id)).value_or(std::nullopt).value_or("");
  return json::from_text<std::vector<std::string>>(text).value_or(std::vector<std::string>());
}

Result<std::string> ensure_google_access_token(const GoogleServices& services, const SyncAccount& account,
                                               const OAuthClient& client) {
  if (!account.access_token.empty() && services.clock.now().seconds + expiry_margin_seconds < account.expires_at) {
    return account.access_token;
  }
  if (account.refresh_token.empty()) return fail("Phiên đăng nhập Google đã hết hạn — vui lòng kết nối lại tài khoản.");

  const TokenGrant grant = TRY(refresh_tokens(services, account, client));
  TRY(services.db.transaction([&]() -> Result<void> {
    // Read again, so that the refresh token of a sign-in made meanwhile stays.
    SyncAccount current = TRY(find_sync_account(services.db, account.id));
    take_tokens(current, grant);
    return services.db.update_sync_account_tokens(current);
  }));
  return grant.access_token;
}

Result<GoogleHttp> authorize(const GoogleServices& services, std::string_view account_id, const OAuthClient& client) {
  const SyncAccount account = TRY(find_sync_account(services.db, account_id));
  return GoogleHttp(services, TRY(ensure_google_access_token(services, account, client)));
}

}  // namespace orvane
