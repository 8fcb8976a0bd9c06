/*
 * Provides SHA-256, PBKDF2, AES-256-GCM and random bytes through OpenSSL and the kernel. Sealing
 * and opening share run_gcm, which takes the tag apart from the text; aes_gcm_seal appends the tag
 * and aes_gcm_open cuts it off again. The nonce is not part of the sealed text, so the caller must
 * keep it, and must not use it twice with one key.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <climits>
#include <stdexcept>

#include "platform/linux/posix.h"

namespace orvane {
namespace {

constexpr int tag_size = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* in(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

// Writes the tag when sealing and checks it when opening.
std::optional<std::string> run_gcm(bool seal, std::string_view key, std::string_view nonce, std::string_view input,
                                   std::string& tag) {
  // 12 bytes is the nonce length GCM assumes in OpenSSL, so none has to be set. Lengths are passed
  // to it as int, hence the upper bound.
  if (key.size() != 32 || nonce.size() != 12 || input.size() > INT_MAX) return std::nullopt;
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size(), '\0');
  // Declared after output, so that it is destroyed first, while the string still exists.
  const WipeOnExit wipe(output);
  int size = 0;
  // The order matters: when opening, the expected tag must be set before the final call, which
  // fails if it does not match; when sealing, the tag exists only after that call. By then an
  // opened text is already in output, but it is returned only if every step succeeded.
  if (cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), seal) &&
      EVP_CipherUpdate(cipher.get(), out(output), &size, in(input), static_cast<int>(input.size())) &&
      (seal || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tag_size, tag.data()) > 0) &&
      EVP_CipherFinal_ex(cipher.get(), out(output) + size, &size) &&
      (!seal || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tag_size, tag.data()) > 0)) {
    return std::optional<std::string>(output);
  }
  return std::nullopt;
}

}  // namespace

struct Sha256::State {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
  // Fetched once: EVP_sha256() makes each initialisation look the algorithm up again.
  static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  // The fetch is not repeated: if it failed once, each later constructor throws too.
  if (!state_->context || !algorithm || !EVP_DigestInit_ex(state_->context.get(), algorithm, nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
}

Sha256::~Sha256() = default;

void Sha256::add(std::string_view bytes) {
  EVP_DigestUpdate(state_->context.get(), bytes.data(), bytes.size());
}

// Ends the digest. Nothing initialises the context again, so neither add nor a second finish may
// follow.
std::string Sha256::finish() {
  std::string digest(32, '\0');
  EVP_DigestFinal_ex(state_->context.get(), out(digest), nullptr);
  return digest;
}

Result<std::string> pbkdf2_sha256(std::string_view password, std::string_view salt, std::uint32_t rounds,
                                  std::size_t size) {
  std::string key(size, '\0');
  // OpenSSL takes the rounds as an int; 3000000000 would arrive there as a negative number.
  if (rounds > INT_MAX ||
      !PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), in(salt), static_cast<int>(salt.size()),
                         static_cast<int>(rounds), EVP_sha256(), static_cast<int>(size), out(key))) {
    return fail("key derivation failed");
  }
  return key;
}

Result<std::string> aes_gcm_seal(std::string_view key, std::string_view nonce, std::string_view clear) {
  std::string tag(tag_size, '\0');
  const auto sealed = run_gcm(true, key, nonce, clear, tag);
  if (!sealed) return fail("encryption failed");
  return *sealed + tag;
}

std::optional<std::string> aes_gcm_open(std::string_view key, std::string_view nonce, std::string_view sealed) {
  // Keeps the subtractions below from wrapping round. Exactly 16 bytes are a tag with an empty
  // text.
  if (sealed.size() < tag_size) return std::nullopt;
  std::string tag(sealed.substr(sealed.size() - tag_size));
  return run_gcm(false, key, nonce, sealed.substr(0, sealed.size() - tag_size), tag);
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t filled = 0; filled < count;) {
    // May give fewer bytes than asked for, so the loop goes on from where it stopped. With flags
    // of 0 it waits until the kernel's generator is ready.
    const auto got = TEMP_FAILURE_RETRY(getrandom(bytes.data() + filled, count - filled, 0));
    if (got < 0) throw std::runtime_error("the system gives no random numbers");
    filled += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace orvane
