#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"

// The vault's password and the encryption of texts. The two share nothing: a vault text carries its own salt and is
// opened by the password that it was made with.
namespace orvane {

class Database;

// How a wrong guess is made to wait.
using Penalty = std::function<void(std::chrono::milliseconds)>;

// Any password is right while none is set.
Result<bool> check_vault_password(Database& db, std::string_view password, const Penalty& wait);
Result<void> set_vault_password(Database& db, std::string_view password, std::string_view current, const Penalty& wait);
Result<void> clear_vault_password(Database& db, std::string_view current, const Penalty& wait);

// A vault text is this marker, then base64 of a 16-byte salt, a 12-byte nonce and the output of AES-256-GCM.
inline constexpr std::string_view VAULT_TEXT_MARKER = "ORV1:";

Result<std::string> encrypt_vault_text(std::string_view text, std::string_view password);
Result<std::string> decrypt_vault_text(std::string_view text, std::string_view password, const Penalty& wait);

}  // namespace orvane
