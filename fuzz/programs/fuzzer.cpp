// libFuzzer's entry. ORVANE_FUZZ_TARGET names the target.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "targets/targets.h"

using namespace orvane;

static const FuzzTarget& chosen_target() {
  const char* name = std::getenv("ORVANE_FUZZ_TARGET");
  const auto found = std::ranges::find(fuzz_targets, std::string_view(name ? name : ""), &FuzzTarget::name);
  require(found != std::end(fuzz_targets), "ORVANE_FUZZ_TARGET names a folder of fuzz/corpus");
  return *found;
}

extern "C" {

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzTarget& target = chosen_target();
  target.run({reinterpret_cast<const char*>(data), size});
  return 0;
}

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

// Changing bytes rarely takes a written number to the edge of its type, so every third mutation does just that.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed) {
  // clang-format off
  static constexpr std::string_view edges[] = {
      "0", "-1", "00", "01", "12", "13", "24", "29", "31", "60", "0000", "0001", "1899", "2200", "9999", "262142",
      "2147483647", "-2147483648", "4294967295", "9223372036854775807", "-9223372036854775808",
      "18446744073709551615", "1e308", "-1e308"};
  // clang-format on
  constexpr std::string_view digits = "0123456789";
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  const auto first = text.find_first_of(digits, random() % (size + 1));
  if (random() % 3 != 0 || first == std::string::npos) return LLVMFuzzerMutate(data, size, most);

  text.replace(first, text.find_first_not_of(digits, first) - first, edges[random() % std::size(edges)]);
  return text.copy(reinterpret_cast<char*>(data), most);
}

// The linker puts this in the place of OpenSSL's key derivation, whose real rounds allow ten inputs a second.
using Derive = int(const char*, int, const unsigned char*, int, int, const void*, int, unsigned char*);
Derive __real_PKCS5_PBKDF2_HMAC;
int __wrap_PKCS5_PBKDF2_HMAC(const char* password, int password_size, const unsigned char* salt, int salt_size, int,
                             const void* digest, int key_size, unsigned char* key) {
  return __real_PKCS5_PBKDF2_HMAC(password, password_size, salt, salt_size, 1, digest, key_size, key);
}
}
