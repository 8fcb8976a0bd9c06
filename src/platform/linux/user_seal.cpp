/*
 * Encrypts small secrets with AES-GCM under a random key kept in a file that only the user can
 * read. The first sealing creates the key, and unsealing only reads it. Sealed text is the nonce
 * followed by what the cipher returns, and the key is wiped from memory after each use.
 */
#include "platform/user_seal.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/crypto.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/linux/posix.h"

namespace orvane {
namespace {

// Signed, to compare with what pread and pwrite return.
constexpr ssize_t key_size = 32;
constexpr std::size_t nonce_size = 12;

// The key lies outside the data and backup folders, so that a copy of those gives no secret away.
Result<std::string> user_key(bool may_create) {
  const Path folder = TRY(local_data_folder());
  if (may_create) TRY(create_folders(folder));
  const int access = may_create ? O_RDWR | O_CREAT : O_RDONLY;
  const Descriptor file(open((folder / "secrets.key").c_str(), access | O_CLOEXEC, 0600));
  // Two processes sealing for the first time would otherwise each write a key; the second waits
  // here and then reads the first one's.
  if (!file || flock(file.get(), LOCK_EX) != 0) return errno_failure();

  std::string key(key_size, '\0');
  const ssize_t size = pread(file.get(), key.data(), key_size, 0);
  if (size == key_size) return key;
  if (size < 0 || !may_create) return fail("there is no key");
  key = random_bytes(key_size);
  // Synced before use, so that nothing is sealed under a key that a power cut could lose.
  if (pwrite(file.get(), key.data(), key_size, 0) != key_size || fsync(file.get()) != 0) return errno_failure();
  return key;
}

}  // namespace

std::optional<std::string> seal_for_user(std::string_view clear) {
  auto key = user_key(true);
  if (!key) return std::nullopt;
  const auto nonce = random_bytes(nonce_size);
  const auto sealed = aes_gcm_seal(*key, nonce, clear);
  zeroize_bytes(*key);
  return sealed ? std::optional(nonce + *sealed) : std::nullopt;
}

std::optional<std::string> unseal_for_user(std::string_view sealed) {
  auto key = user_key(false);
  if (!key) return std::nullopt;
  // substr throws when it starts past the end, hence the min: 5 bytes of input give a 5-byte nonce
  // and an empty rest.
  auto clear = aes_gcm_open(*key, sealed.substr(0, nonce_size), sealed.substr(std::min(nonce_size, sealed.size())));
  zeroize_bytes(*key);
  return clear;
}

}  // namespace orvane
