/*
 * Connects a Google account through the browser, with the user's own OAuth client if one is
 * entered and through the broker otherwise. Both routes open a loopback listener, put its port and
 * a random state into the address, open the browser and wait for the callback. take_code checks
 * the callback, answers the browser and hands on the one-time code, which is exchanged for tokens.
 * The account is saved last, once both tokens and profile are at hand.
 */
#include "sync_google/sign_in.h"

#include <map>

#include "base/addresses.h"
#include "base/base64.h"
#include "base/text.h"
#include "json/value.h"
#include "platform/crypto.h"
#include "platform/loopback_listener.h"
#include "sync_google/accounts.h"
#include "sync_google/sign_in_pages.h"

namespace orvane {
namespace {

// Short, so that quitting need not wait for a sign-in that the user has left.
constexpr std::chrono::milliseconds longest_wait{250};

// Where the two routes differ while they wait for the browser.
struct CallbackRules {
  std::int64_t seconds_allowed;
  // The query parameter that brings the one-time code, which differs between the routes.
  std::string code_name;
  // Only referred to, so the pages must outlive the rules.
  const SignInPages& pages;
  std::string_view timed_out;
  std::string_view listener_failed;
  std::string no_code;
};

// `bytes` counts the random bytes, not the characters: 48 become 64 in base64 and 24 become 32.
// For the PKCE verifier, 64 lies within the 43 to 128 characters that the standard allows.
std::string random_text(std::size_t bytes) {
  return base64_url_encode(random_bytes(bytes));
}

std::map<std::string, std::string> parse_callback_query(const std::string& query) {
  std::map<std::string, std::string> values;
  // Cuts off a second question mark and what follows: "code=a&state=b?x=1" gives code "a" and
  // state "b". Without one, find gives npos and the whole query is read. Of a repeated name the
  // last value stays.
  for (auto& [name, value] : parse_form(query.substr(0, query.find('?')))) values[name] = std::move(value);
  return values;
}

Result<PendingRequest> wait_for_callback(const GoogleServices& services, LoopbackListener& listener,
                                         const CallbackRules& rules, Instant start) {
  // One deadline for the whole wait, so stray requests do not extend it.
  const Instant deadline{start.seconds + rules.seconds_allowed, start.nanoseconds};
  while (services.clock.now() < deadline && !services.quitting.raised()) {
    auto next = listener.next_request(longest_wait);
    if (!next) return fail("{}: {}", rules.listener_failed, next.error());
    // No request came within this short wait; the loop looks at the deadline and at quitting
    // again.
    if (!*next) continue;
    PendingRequest& request = **next;
    if (request.path() == "/callback") return std::move(request);
    // Browsers also ask for things such as an icon. Those get a 404 and the wait goes on, since
    // only the callback path ends it.
    ignore(request.respond({404, {{"Content-Type", "text/plain; charset=utf-8"}}, "Not found"}));
  }
  return fail("{} ({} giây).", rules.timed_out, rules.seconds_allowed);
}

// Answers the browser and gives the one-time code that it brought.
Result<std::string> take_code(PendingRequest request, const std::string& state, const CallbackRules& rules,
                              const SignInBrowser& browser) {
  auto query = parse_callback_query(request.query());
  // Called for whatever callback arrives, before its content is judged, so a refused sign-in
  // triggers it as well.
  browser.on_return();
  const auto show = [&](std::string_view html) { ignore(request.respond(oauth_html_response(html))); };

  if (query.contains("error")) {
    show(rules.pages.error(query["error"]));
    return fail("Đăng nhập Google bị hủy hoặc từ chối: {}", query["error"]);
  }
  // The state ties the callback to the sign-in that this run started, since another local request
  // would not know the random text. A missing state reads as empty and cannot match the 32
  // characters expected.
  if (!ct_eq_bytes(query["state"], state)) {
    show(rules.pages.state_mismatch);
    return fail("Xác thực bảo mật state không khớp. Vui lòng thử lại.");
  }
  // Covers both a missing parameter and an empty one, as operator[] gives an empty text for an
  // absent name.
  if (query[rules.code_name].empty()) {
    show(rules.pages.missing_code);
    return fail(rules.no_code);
  }
  // Tells only that the code arrived. The exchange is still to come, so its failure appears in the
  // application and not on this page.
  show(rules.pages.success);
  return query[rules.code_name];
}

std::string authorization_address(const std::string& client_id, const std::string& redirect,
                                  const std::string& verifier, const std::string& state) {
  const std::string scope = fmt::format("{0}/auth/calendar {0}/auth/tasks {0}/auth/drive.appdata openid email profile",
                                        addresses::google_apis);
  // Offline access together with the consent prompt makes Google issue a refresh token even to a
  // user who agreed before. The address carries just the hash of the verifier; the verifier itself
  // follows with the code. The state needs no escaping, being URL-safe base64.
  return fmt::format(
      "{}/o/oauth2/v2/auth?client_id={}&redirect_uri={}&response_type=code&scope={}&access_type=offline"
      "&prompt=select_account%20consent&include_granted_scopes=true&code_challenge={}&code_challenge_method=S256"
      "&state={}",
      addresses::google_accounts, percent_encode(client_id), percent_encode(redirect), percent_encode(scope),
      base64_url_encode(sha256(verifier)), state);
}

// The e-mail makes the account's id, so without it two people would share one account.
Result<GoogleProfile> read_profile(const GoogleHttp& http) {
  const HttpResponse response = TRY(http.get(fmt::format("{}/oauth2/v2/userinfo", addresses::google_apis)));
  const json::Value profile = lenient_json(response);
  const std::string email = json::text_member(profile, "email").value_or("");
  // A 200 without an e-mail fails too, before anything is saved.
  if (!response.is_success() || email.empty()) {
    return fail("Không thể đọc email của tài khoản Google (HTTP {}). Vui lòng thử lại.", response.status);
  }
  return GoogleProfile{email, json::text_member(profile, "name").value_or(email)};
}

Result<SyncAccount> google_loopback_sign_in(const GoogleServices& services, const OAuthClient& client,
                                            const SignInBrowser& browser) {
  const CallbackRules rules{150,
                            "code",
                            direct_sign_in_pages,
                            "Hết thời gian chờ đăng nhập Google",
                            "Lỗi nhận phản hồi đăng nhập",
                            "Không nhận được mã xác thực (code) từ Google."};
  // Opened before the browser, because the redirect address needs its port and the callback must
  // find it listening.
  auto listener = LoopbackListener::open();
  if (!listener) return fail("Không thể mở cổng loopback OAuth: {}", listener.error());
  const std::string redirect = fmt::format("http://127.0.0.1:{}/callback", listener->port());
  const std::string verifier = random_text(48);
  const std::string state = random_text(24);

  const Instant start = services.clock.now();
  const auto opened = browser.open(authorization_address(client.id, redirect, verifier, state));
  if (!opened) return fail("Không thể mở trình duyệt đăng nhập Google: {}", opened.error());
  // When the wait itself fails, take_code is not reached: no page is shown and on_return is not
  // called.
  const std::string code =
      TRY(take_code(TRY(wait_for_callback(services, *listener, rules, start)), state, rules, browser));

  // The redirect must be the same text as in the authorization address, as Google compares the
  // two. The verifier must hash to the challenge sent there. request_tokens adds the client's
  // secret, if there is one.
  const FormFields fields{{"code", code},
                          {"client_id", client.id},
                          {"code_verifier", verifier},
                          {"redirect_uri", redirect},
                          {"grant_type", "authorization_code"}};
  const TokenGrant grant = TRY(request_tokens(services, TokenRequest::SignIn, fields, client));
  const GoogleProfile profile = TRY(read_profile(GoogleHttp(services, grant.access_token)));
  return save_signed_in_account(services, SignInRoute::Direct, profile, grant);
}

Result<SyncAccount> google_broker_sign_in(const GoogleServices& services, const SignInBrowser& browser) {
  const CallbackRules rules{180,
                            "bridge_code",
                            broker_sign_in_pages,
                            "Hết thời gian chờ đăng nhập Google trên trình duyệt",
                            "Lỗi nhận callback từ trình duyệt",
                            fmt::format("Không nhận được mã kết nối từ {}.", broker_host())};
  auto listener = LoopbackListener::open();
  if (!listener) return fail("Không thể mở cổng callback cục bộ: {}", listener.error());
  const std::string state = random_text(24);
  const std::string address = broker_login_address(services, listener->port(), state);

  const Instant start = services.clock.now();
  if (const auto opened = browser.open(address); !opened) {
    return fail("Không thể mở trình duyệt ngoài: {}", opened.error());
  }
  const std::string code =
      TRY(take_code(TRY(wait_for_callback(services, *listener, rules, start)), state, rules, browser));

  // This one exchange brings the tokens and the profile together, so read_profile is not needed on
  // this route.
  const BrokerGrant grant = TRY(exchange_bridge_code(services, code));
  return save_signed_in_account(services, SignInRoute::Broker, grant.profile, grant.tokens);
}

}  // namespace

Result<SyncAccount> connect_google_account(const GoogleServices& services, const OAuthClient& client,
                                           const SignInBrowser& browser) {
  // A blank client id is no error here but selects the broker, and the failure text is dropped. A
  // secret without an id is ignored in the same way.
  const auto own_client = require_oauth_client(client);
  return own_client ? google_loopback_sign_in(services, *own_client, browser)
                    : google_broker_sign_in(services, browser);
}

}  // namespace orvane
