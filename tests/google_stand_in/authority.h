#pragma once

#include "google_stand_in/account.h"

namespace orvane::stand_in {

inline constexpr const char* client_id = "1234-orvane.apps.googleusercontent.com";
inline constexpr const char* client_secret = "stand-in secret/+";

// Google's OAuth endpoints and the sign-in broker. Their consent pages send the browser straight back.
class Authority {
 public:
  struct Grant {
    Account* account = nullptr;
    std::string scope;
    bool through_broker = false;
  };

  explicit Authority(const Clock& clock) : clock_(clock) {}

  // Nothing for a call that is not about signing in.
  std::optional<ServerReply> answer(Call& call);
  // Null unless the call carries a token that is still good.
  const Grant* grant_of(const Call& call) const;
  // The reply of the token endpoint, without going through a sign-in.
  json::Value issue(const Grant& grant);

  // Who sits at the browser; nobody refuses the consent.
  Account* person = nullptr;
  // A scope that the person leaves unticked, such as "/auth/tasks".
  std::string withheld_scope;

 private:
  struct Code {
    Grant grant;
    std::string redirect;
    std::string challenge;
  };

  ServerReply consent(const Call& call, const Code& code, std::string_view parameter);
  std::optional<Code> take_code(const std::string& text);
  ServerReply answer_token_request(const Call& call);
  ServerReply refresh(const std::string& refresh_token, bool through_broker);

  const Clock& clock_;
  std::map<std::string, Code> codes_;
  std::map<std::string, Grant> refresh_tokens_;
  std::map<std::string, std::pair<Grant, Instant>> access_tokens_;
};

// Every scope that the application needs.
inline constexpr const char* full_scope = "/auth/calendar /auth/tasks /auth/drive.appdata";

}  // namespace orvane::stand_in
