#include "google_stand_in/authority.h"

#include "base/base64.h"
#include "base/text.h"
#include "base/url.h"
#include "platform/crypto.h"

namespace orvane::stand_in {
namespace {

// Both what clients are told in `expires_in` and the time after which `grant_of` refuses the
// token.
constexpr int token_seconds = 3599;

ServerReply oauth_error(int status, std::string_view error, std::string_view description) {
  return reply_with({{"error", error}, {"error_description", description}}, status);
}

}  // namespace

std::optional<ServerReply> Authority::answer(Call& call) {
  if (call.is("GET /o/oauth2/v2/auth")) {
    const bool is_sound = call["client_id"] == client_id && call["response_type"] == "code" &&
                          call["code_challenge_method"] == "S256" && call["access_type"] == "offline";
    if (!is_sound) return oauth_error(400, "invalid_request", "Bad authorization request.");
    // Withholding "/auth/tasks" cuts that text out of the requested scope, and the check for the
    // Tasks service then no longer finds it. Later changes to `person` or `withheld_scope` do not
    // affect this grant.
    const Grant grant{person, withheld_scope.empty() ? call["scope"] : replace_all(call["scope"], withheld_scope, "")};
    return consent(call, {grant, call["redirect_uri"], call["code_challenge"]}, "code");
  }
  if (call.is("POST /token")) return answer_token_request(call);
  // What the user does by removing the application on the page of their account.
  if (call.is("POST /revoke")) {
    // Drops the tokens of all accounts, whichever token the call names. Codes not yet exchanged
    // stay valid.
    access_tokens_.clear();
    refresh_tokens_.clear();
    return ServerReply();
  }

  if (call.is("GET /api/config")) return reply_with({{"calendar_oauth_enabled", true}});
  if (call.is("GET /app-connect")) {
    // No challenge is stored, as the broker's exchange checks none; `through_broker` is what ties
    // the code to that exchange.
    return consent(call, {{person, full_scope, true}, "http://127.0.0.1:" + call["port"] + "/callback"}, "bridge_code");
  }
  if (call.is("POST /api/exchange")) {
    const auto code = take_code(call.json().at("bridge_code"));
    if (!code || !code->grant.through_broker) return api_error(410, "Unknown code.");
    json::Value tokens = issue(code->grant);
    tokens.update({{"email", code->grant.account->email}, {"display_name", code->grant.account->name}});
    return reply_with(tokens);
  }
  if (call.is("POST /api/refresh")) return refresh(call.json().at("refresh_token"), true);
  // Tells the caller to go on to the services, which need a token.
  return std::nullopt;
}

ServerReply Authority::consent(const Call& call, const Code& code, std::string_view parameter) {
  const std::string back = code.redirect + "?state=" + percent_encode(call["state"]);
  // A null `person` stands for a refusal, reported by redirect with the state intact.
  if (!person) return ServerReply::redirect(back + "&error=access_denied");
  // The slash makes encoding matter: `codes_` is keyed by the plain text, so a client must decode
  // the code from the redirect before sending it on.
  const std::string text = "4/" + new_uuid();
  codes_[text] = code;
  return ServerReply::redirect(fmt::format("{}&{}={}", back, parameter, percent_encode(text)));
}

std::optional<Authority::Code> Authority::take_code(const std::string& text) {
  // Extracting removes the entry, so a code works once, even if the checks that follow refuse it.
  const auto entry = codes_.extract(text);
  return entry ? std::optional(entry.mapped()) : std::nullopt;
}

ServerReply Authority::answer_token_request(const Call& call) {
  if (call["client_secret"].empty()) return oauth_error(400, "invalid_request", "client_secret is missing.");
  if (call["client_id"] != client_id || call["client_secret"] != client_secret) {
    return oauth_error(401, "invalid_client", "Unauthorized");
  }
  if (call["grant_type"] == "refresh_token") return refresh(call["refresh_token"], false);

  const auto code = take_code(call["code"]);
  const bool is_bound = code && call["grant_type"] == "authorization_code" && code->redirect == call["redirect_uri"] &&
                        code->challenge == base64_url_encode(sha256(call["code_verifier"]));
  return is_bound ? reply_with(issue(code->grant)) : oauth_error(400, "invalid_grant", "Bad Request");
}

ServerReply Authority::refresh(const std::string& refresh_token, bool through_broker) {
  const auto entry = refresh_tokens_.find(refresh_token);
  // A token is refreshed only by the route that issued it; on the other it counts as unknown.
  if (entry == refresh_tokens_.end() || entry->second.through_broker != through_broker) {
    return oauth_error(400, "invalid_grant", "Token has been expired or revoked.");
  }
  // Passing a reference into `refresh_tokens_` works although `issue` inserts there, since a map's
  // elements stay put. The new refresh token is not sent, and the client goes on using its old
  // one.
  json::Value tokens = issue(entry->second);
  tokens.erase("refresh_token");
  return reply_with(tokens);
}

json::Value Authority::issue(const Grant& grant) {
  const std::string access = "access." + new_uuid();
  const std::string refresh_token = "refresh//" + new_uuid();
  // Keyed by the whole header value, so `grant_of` can look it up without taking the header apart.
  access_tokens_["Bearer " + access] = {grant, Instant{clock_.now().seconds + token_seconds}};
  refresh_tokens_[refresh_token] = grant;
  return {{"access_token", access},
          {"refresh_token", refresh_token},
          {"expires_in", token_seconds},
          {"scope", grant.scope}};
}

const Authority::Grant* Authority::grant_of(const Call& call) const {
  const auto entry = access_tokens_.find(call.header("Authorization").value_or(""));
  // The token is already refused at the very instant it expires. The pointer leads into the map
  // and is good only until the tokens are cleared.
  return entry != access_tokens_.end() && clock_.now() < entry->second.second ? &entry->second.first : nullptr;
}

}  // namespace orvane::stand_in
