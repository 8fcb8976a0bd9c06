/*
 * Provides hashing, key derivation, AES-256-GCM and random bytes through Windows' CNG. Sealing and
 * opening share run_gcm, which is handed BCryptEncrypt or BCryptDecrypt, two functions with the
 * same signature. Sealed bytes are the ciphertext followed by the tag; the nonce is not among
 * them, so the caller has to keep it. Algorithm handles live in function statics, opened at first
 * use and not closed. One that failed to open shows up as a failure of the call that uses it.
 */
#include "platform/crypto.h"

#include <stdexcept>

#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <bcrypt.h>

namespace orvane {
namespace {

constexpr std::size_t tag_size = 16;

// BCrypt takes even its input through pointers that are not const.
UCHAR* pointer(std::string_view bytes) {
  return reinterpret_cast<UCHAR*>(const_cast<char*>(bytes.data()));
}

ULONG length(std::string_view bytes) {
  return static_cast<ULONG>(bytes.size());
}

// Opening is slow, so each algorithm is opened once and kept.
BCRYPT_ALG_HANDLE open_algorithm(const wchar_t* name, ULONG flags = 0) {
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  BCryptOpenAlgorithmProvider(&algorithm, name, nullptr, flags);
  return algorithm;
}

BCRYPT_ALG_HANDLE open_aes_gcm() {
  const BCRYPT_ALG_HANDLE algorithm = open_algorithm(BCRYPT_AES_ALGORITHM);
  // A writable array, as the call takes no const pointer; sizeof counts bytes and includes the
  // closing zero.
  wchar_t mode[] = BCRYPT_CHAIN_MODE_GCM;
  const auto status =
      BCryptSetProperty(algorithm, BCRYPT_CHAINING_MODE, reinterpret_cast<UCHAR*>(mode), sizeof mode, 0);
  return BCRYPT_SUCCESS(status) ? algorithm : nullptr;
}

// BCryptEncrypt writes the tag and BCryptDecrypt checks it.
std::optional<std::string> run_gcm(decltype(&BCryptEncrypt) run, std::string_view key, std::string_view nonce,
                                   std::string_view input, std::string& tag) {
  static const BCRYPT_ALG_HANDLE algorithm = open_aes_gcm();
  BCRYPT_KEY_HANDLE cipher = nullptr;
  // A 32-byte key selects AES-256. The size limit also keeps the casts in length() exact. The
  // lengths are tested first, so no key handle exists yet when they are wrong.
  if (key.size() != 32 || nonce.size() != 12 || input.size() > MAXLONG ||
      !BCRYPT_SUCCESS(BCryptGenerateSymmetricKey(algorithm, &cipher, nullptr, 0, pointer(key), length(key), 0))) {
    return std::nullopt;
  }
  // The tag pointer leads into the caller's string, which must already have its full size:
  // encryption fills it in place, decryption compares against it.
  BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO mode{.cbSize = sizeof mode,
                                             .dwInfoVersion = BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO_VERSION,
                                             .pbNonce = pointer(nonce),
                                             .cbNonce = length(nonce),
                                             .pbTag = pointer(tag),
                                             .cbTag = length(tag)};
  // Input and output are the same buffer, which works because GCM adds no padding and keeps the
  // length.
  std::string bytes(input);
  const WipeOnExit wipe(bytes);
  ULONG size = 0;
  const auto status =
      run(cipher, pointer(bytes), length(bytes), &mode, nullptr, 0, pointer(bytes), length(bytes), &size, 0);
  BCryptDestroyKey(cipher);
  // The result is a copy, made before the locals and the wipe are destroyed.
  if (BCRYPT_SUCCESS(status)) return std::optional<std::string>(bytes);
  return std::nullopt;
}

}  // namespace

struct Sha256::State {
  BCRYPT_HASH_HANDLE hash = nullptr;
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
  static const BCRYPT_ALG_HANDLE algorithm = open_algorithm(BCRYPT_SHA256_ALGORITHM);
  // With no buffer given, CNG allocates the hash object itself. If this throws, the destructor
  // does not run, and there is no hash to destroy.
  if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &state_->hash, nullptr, 0, nullptr, 0, 0))) {
    throw std::runtime_error("SHA-256 is not available");
  }
}

Sha256::~Sha256() {
  BCryptDestroyHash(state_->hash);
}

void Sha256::add(std::string_view bytes) {
  BCryptHashData(state_->hash, pointer(bytes), length(bytes), 0);
}

// To be called once, after the last add: a hash created without the reusable flag takes no more
// data once finished.
std::string Sha256::finish() {
  std::string digest(32, '\0');
  BCryptFinishHash(state_->hash, pointer(digest), length(digest), 0);
  return digest;
}

Result<std::string> pbkdf2_sha256(std::string_view password, std::string_view salt, std::uint32_t rounds,
                                  std::size_t size) {
  // PBKDF2 runs on HMAC, so it needs a handle of its own, apart from the plain SHA-256 one.
  static const BCRYPT_ALG_HANDLE algorithm = open_algorithm(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
  std::string key(size, '\0');
  if (rounds == 0 ||
      !BCRYPT_SUCCESS(BCryptDeriveKeyPBKDF2(algorithm, pointer(password), length(password), pointer(salt), length(salt),
                                            rounds, pointer(key), length(key), 0))) {
    return fail("key derivation failed");
  }
  return key;
}

Result<std::string> aes_gcm_seal(std::string_view key, std::string_view nonce, std::string_view clear) {
  std::string tag(tag_size, '\0');
  const auto sealed = run_gcm(BCryptEncrypt, key, nonce, clear, tag);
  if (!sealed) return fail("encryption failed");
  // 100 clear bytes become 116.
  return *sealed + tag;
}

std::optional<std::string> aes_gcm_open(std::string_view key, std::string_view nonce, std::string_view sealed) {
  // Also keeps the subtractions below from wrapping around. Of 116 bytes the last 16 are the tag
  // and the first 100 the ciphertext; exactly 16 bytes are a sealed empty text.
  if (sealed.size() < tag_size) return std::nullopt;
  std::string tag(sealed.substr(sealed.size() - tag_size));
  return run_gcm(BCryptDecrypt, key, nonce, sealed.substr(0, sealed.size() - tag_size), tag);
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  // The flag stands in for an algorithm handle, which must then be null. A failure throws, so the
  // zeros in the buffer cannot be taken for random bytes.
  if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, pointer(bytes), length(bytes), BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    throw std::runtime_error("the system gives no random numbers");
  }
  return bytes;
}

}  // namespace orvane
