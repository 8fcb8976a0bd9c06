#pragma once

#include "base/result.h"
#include "platform/secret_text.h"

namespace orvane {

// The form in which a token or a client secret is stored. Failing keeps the stored one from being replaced by nothing.
inline Result<std::string> stored_form_of_secret(std::string_view secret) {
  std::string stored = protect_secret_text(secret);
  if (stored.empty() && !secret.empty()) return fail("Không thể mã hóa thông tin đăng nhập để lưu an toàn.");
  return stored;
}

}  // namespace orvane
