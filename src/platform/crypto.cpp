/*
 * Adds small helpers over the digest and the random source, and compares or wipes bytes without
 * stopping early at their content.
 */
#include "platform/crypto.h"

#include "base/text.h"

namespace orvane {

std::string sha256(std::string_view bytes) {
  Sha256 digest;
  digest.add(bytes);
  return digest.finish();
}

std::string sha256_hex(std::string_view bytes) {
  return to_hex(sha256(bytes));
}

std::string new_uuid() {
  std::string bytes = random_bytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  std::string text = to_hex(bytes);
  // Back to front, so that an insertion doesn't shift the places still to come.
  for (const std::size_t place : {20, 16, 12, 8}) text.insert(place, 1, '-');
  return text;
}

bool ct_eq_bytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  volatile char difference = 0;  // keeps the compiler from stopping at the first one
  for (std::size_t i = 0; i < a.size(); ++i) difference = static_cast<char>(difference | (a[i] ^ b[i]));
  return difference == 0;
}

void zeroize_bytes(std::span<char> buffer) {
  // Volatile, so that the compiler can't drop writes to a buffer that nobody reads again.
  volatile char* const bytes = buffer.data();
  for (std::size_t i = 0; i < buffer.size(); ++i) bytes[i] = 0;
}

}  // namespace orvane
