/*
 * Guards the vault with a password and encrypts texts with keys derived from passwords. For the
 * password it stores a salt and the derived key, and a check derives the key again and compares.
 * For a text it derives a separate key from a fresh salt and seals with AES-GCM. Setting and
 * clearing the password both pass through check_vault_password first, and wrong guesses are slowed
 * by the caller's Penalty.
 */
#include "vault/vault.h"

#include "base/base64.h"
#include "base/unicode.h"
#include "db/database.h"
#include "platform/crypto.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Neither the stored hash nor a vault text records this count or the sizes below, so changing one
// makes existing passwords and texts fail.
constexpr std::uint32_t VAULT_PBKDF2_ITERATIONS = 100'000;
constexpr std::size_t key_size = 32;
constexpr std::size_t salt_size = 16;
constexpr std::size_t nonce_size = 12;
constexpr std::string_view salt_key = "vault_salt";
constexpr std::string_view hash_key = "vault_hash";

// Bytes that are wiped when they go out of scope.
struct Secret {
  std::string bytes;
  // Runs on early returns too, so a TRY that leaves the function still wipes the key.
  ~Secret() { zeroize_bytes(bytes); }
};

Result<std::string> derive_key(std::string_view password, std::string_view salt) {
  return pbkdf2_sha256(password, salt, VAULT_PBKDF2_ITERATIONS, key_size);
}

Result<bool> verify_vault_password_hash(std::string_view password, std::string_view salt_text,
                                        std::string_view hash_text) {
  const auto salt = base64_decode(salt_text), hash = base64_decode(hash_text);
  // Stored values that are not base64 count as a wrong password and not as an error.
  if (!salt || !hash) return false;
  const Secret key{TRY(derive_key(password, *salt))};
  return ct_eq_bytes(key.bytes, *hash);
}

// Together or not at all: a new salt beside the old hash would match no password.
Result<void> store(Database& db, std::string_view salt, std::string_view hash) {
  return db.transaction([&]() -> Result<void> {
    TRY(db.kv_set(salt_key, base64_encode(salt)));
    return db.kv_set(hash_key, base64_encode(hash));
  });
}

// The clear text is only ever copied out of the buffer that it was opened into, which is then wiped.
Result<std::string> open_vault_text(std::string_view text, std::string_view password, const Penalty& wait) {
  const auto refuse = [&](std::string error) -> Result<std::string> {
    wait(300ms);
    return fail(std::move(error));
  };
  if (!text.starts_with(VAULT_TEXT_MARKER)) return refuse("Định dạng dữ liệu mã hóa không hợp lệ.");
  const auto decoded = base64_decode(text.substr(VAULT_TEXT_MARKER.size()));
  if (!decoded) return refuse(fmt::format("Base64 error: {}", decoded.error()));
  const std::string_view payload = *decoded;
  // At least 16 + 12 = 28 bytes are needed for the cuts below; whatever follows them is left to
  // aes_gcm_open to judge.
  if (payload.size() < salt_size + nonce_size) return refuse("Invalid encrypted payload");

  // No TRY here: it would return without the wait that refuse() adds to each failure.
  auto key = derive_key(password, payload.substr(0, salt_size));
  if (!key) return refuse(key.error());
  const WipeOnExit wipe_key(*key);
  auto opened = aes_gcm_open(*key, payload.substr(salt_size, nonce_size), payload.substr(salt_size + nonce_size));
  // AES-GCM fails in the same way for a wrong key and for altered data, so both get this message.
  if (!opened) return refuse("Mật khẩu không chính xác");
  const WipeOnExit wipe_clear(*opened);
  if (!is_valid_utf8(*opened)) return refuse("invalid utf-8 sequence");
  return *opened;
}

}  // namespace

Result<bool> check_vault_password(Database& db, std::string_view password, const Penalty& wait) {
  const std::string salt = TRY(db.kv_get(salt_key)).value_or("");
  const std::string hash = TRY(db.kv_get(hash_key)).value_or("");
  // The wait applies only to a wrong guess; a right password, or none set, returns at once.
  if (salt.empty() || hash.empty() || TRY(verify_vault_password_hash(password, salt, hash))) return true;
  wait(350ms);
  return false;
}

Result<void> set_vault_password(Database& db, std::string_view password, std::string_view current,
                                const Penalty& wait) {
  // Counts characters, not bytes, so accented letters do not make a password seem longer. It runs
  // before the check of the current password, so a new one that is too short costs no wait.
  if (count_characters(password) < 4) return fail("Mật khẩu phải dài tối thiểu 4 ký tự.");
  if (!TRY(check_vault_password(db, current, wait))) {
    return fail("Két bảo mật đã có mật khẩu. Vui lòng nhập đúng mật khẩu hiện tại trước khi đổi.");
  }
  // A new salt with each change gives a different hash even for the same password.
  const std::string salt = random_bytes(salt_size);
  const Secret key{TRY(derive_key(password, salt))};
  return store(db, salt, key.bytes);
}

Result<void> clear_vault_password(Database& db, std::string_view current, const Penalty& wait) {
  if (!TRY(check_vault_password(db, current, wait))) return fail("Mật khẩu hiện tại không đúng.");
  return store(db, "", "");
}

Result<std::string> encrypt_vault_text(std::string_view text, std::string_view password) {
  // Sealing two texts with the same key and nonce would break AES-GCM. Both salt and nonce are
  // drawn anew for each text, so equal texts also give different results.
  const std::string salt = random_bytes(salt_size), nonce = random_bytes(nonce_size);
  const Secret key{TRY(derive_key(password, salt))};
  const auto sealed = aes_gcm_seal(key.bytes, nonce, text);
  if (!sealed) return fail("Encrypt error: {}", sealed.error());
  // open_vault_text cuts by position, so this order must match it: salt in bytes 0 to 15, nonce in
  // 16 to 27, then the sealed text.
  return std::string(VAULT_TEXT_MARKER) + base64_encode(salt + nonce + *sealed);
}

Result<std::string> decrypt_vault_text(std::string_view text, std::string_view password, const Penalty& wait) {
  return open_vault_text(text, password, wait);
}

}  // namespace orvane
