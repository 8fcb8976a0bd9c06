#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

// Bytes travel in std::string.
namespace orvane {

// For bytes that arrive in pieces.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  void add(std::string_view bytes);
  // The 32 bytes of the digest. Nothing may be added afterwards.
  std::string finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

std::string sha256(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);
Result<std::string> pbkdf2_sha256(std::string_view password, std::string_view salt, std::uint32_t rounds,
                                  std::size_t size);

// AES-256-GCM with a 12-byte nonce; the 16-byte tag follows the cipher text.
Result<std::string> aes_gcm_seal(std::string_view key, std::string_view nonce, std::string_view clear);
std::optional<std::string> aes_gcm_open(std::string_view key, std::string_view nonce, std::string_view sealed);

std::string random_bytes(std::size_t count);
std::string new_uuid();

bool ct_eq_bytes(std::string_view a, std::string_view b);
void zeroize_bytes(std::span<char> buffer);

// Wipes a buffer of secret bytes when it goes out of scope. Hand its content on by copying, never by moving: a short
// string moves by copying its bytes, and leaves them behind in the buffer it came from.
class WipeOnExit {
 public:
  explicit WipeOnExit(std::string& bytes) : bytes_(bytes) {}
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;
  ~WipeOnExit() { zeroize_bytes(bytes_); }

 private:
  std::string& bytes_;
};

}  // namespace orvane
