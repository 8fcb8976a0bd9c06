#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"

// What the browser shows when it comes back from a sign-in.
namespace orvane {

struct SignInPages {
  // The refusal's code stands between these two.
  std::string_view before_error;
  std::string_view after_error;
  std::string_view state_mismatch;
  std::string_view missing_code;
  std::string_view success;

  std::string error(std::string_view code) const;
};

extern const SignInPages direct_sign_in_pages;
extern const SignInPages broker_sign_in_pages;

HttpResponse oauth_html_response(std::string_view html);

}  // namespace orvane
