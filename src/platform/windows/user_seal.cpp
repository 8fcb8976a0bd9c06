#include "platform/user_seal.h"

#include "platform/crypto.h"
#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <dpapi.h>

namespace orvane {

template <typename Transform>
static std::optional<std::string> run_data_protection(Transform transform, std::string_view bytes) {
  std::string copy(bytes);
  DATA_BLOB input{static_cast<DWORD>(copy.size()), reinterpret_cast<BYTE*>(copy.data())};
  DATA_BLOB output{};
  const bool worked = transform(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output);
  zeroize_bytes(copy);
  if (!worked || !output.pbData) return std::nullopt;

  const std::span given(reinterpret_cast<char*>(output.pbData), output.cbData);
  std::string result(given.begin(), given.end());
  zeroize_bytes(given);
  LocalFree(output.pbData);
  return result;
}

std::optional<std::string> seal_for_user(std::string_view clear) {
  return run_data_protection(CryptProtectData, clear);
}

std::optional<std::string> unseal_for_user(std::string_view sealed) {
  return run_data_protection(CryptUnprotectData, sealed);
}

}  // namespace orvane
