#pragma once

#include <cstdint>
#include <string>

#include "base/url.h"
#include "sync_google/google_http.h"

// Google's token endpoint, as the sign-in and the refresh share it.
namespace orvane {

struct TokenGrant {
  std::string access_token;
  std::string refresh_token;  // empty when the stored one stays
  std::int64_t expires_at = 0;
  std::string scope;
};

// From a reply of Google or of the broker. What is missing is empty.
TokenGrant read_token_grant(const json::Value& reply, Instant now);

// Trimmed. Fails without an id.
Result<OAuthClient> require_oauth_client(const OAuthClient& client);

enum class TokenRequest { SignIn, Refresh };

// Posts the fields, and after them the client's secret when it has one.
Result<TokenGrant> request_tokens(const GoogleServices& services, TokenRequest kind, FormFields fields,
                                  const OAuthClient& client);

std::string google_oauth_error_message(const json::Value& reply, TokenRequest kind, bool secret_sent);

}  // namespace orvane
