/*
 * Seals a secret for the current user as prefixed base64 text and opens it again; the prefix alone
 * decides whether a stored text is treated as sealed or as plain.
 */
#include "platform/secret_text.h"

#include "base/base64.h"
#include "base/unicode.h"
#include "platform/crypto.h"
#include "platform/user_seal.h"

namespace orvane {

static constexpr std::string_view prefix = "dpapi:";

std::string protect_secret_text(std::string_view secret) {
  if (secret.empty()) return {};
  const auto sealed = seal_for_user(secret);
  return sealed ? std::string(prefix) + base64_encode(*sealed) : "";
}

std::string unprotect_secret_text(std::string_view stored) {
  if (!stored.starts_with(prefix)) return std::string(stored);
  const auto sealed = base64_decode(stored.substr(prefix.size()));
  auto clear = sealed ? unseal_for_user(*sealed) : std::nullopt;
  if (!clear) return {};
  auto secret = to_valid_utf8(*clear);
  // Only after the conversion, which still reads these bytes.
  zeroize_bytes(*clear);
  return secret;
}

}  // namespace orvane
