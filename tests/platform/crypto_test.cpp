#include "platform/crypto.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/secret_text.h"
#include "support/results.h"

namespace orvane {
namespace {

TEST(Crypto, DigestsAndKeysMatchThePublishedVectors) {
  EXPECT_EQ(sha256_hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  Sha256 pieces;
  for (const char* piece : {"a", "", "bc"}) pieces.add(piece);
  EXPECT_EQ(to_hex(pieces.finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  EXPECT_EQ(to_hex(must(pbkdf2_sha256("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40))),
            "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
  EXPECT_FALSE(pbkdf2_sha256("password", "salt", 0, 32));
}

TEST(Crypto, AesGcmMatchesThePublishedVectorsAndNoticesEveryChange) {
  const std::string key(32, '\0');
  const std::string nonce(12, '\0');
  const std::string clear(16, '\0');
  const std::string sealed = must(aes_gcm_seal(key, nonce, clear));
  const std::string sealed_nothing = must(aes_gcm_seal(key, nonce, ""));
  EXPECT_EQ(to_hex(sealed), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
  EXPECT_EQ(to_hex(sealed_nothing), "530f8afbc74536b9a963b4f1c4cb738b");
  EXPECT_EQ(aes_gcm_open(key, nonce, sealed), clear);
  EXPECT_EQ(aes_gcm_open(key, nonce, sealed_nothing), "");

  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] ^= 1;
    EXPECT_FALSE(aes_gcm_open(key, nonce, changed)) << i;
    EXPECT_FALSE(aes_gcm_open(key, nonce, sealed.substr(0, i))) << i;
  }
  EXPECT_FALSE(aes_gcm_open(std::string(32, 'k'), nonce, sealed));
  EXPECT_FALSE(aes_gcm_seal("short", nonce, clear));
}

TEST(Crypto, UuidsAreRandomAndOfVersionFour) {
  const std::string id = new_uuid();
  EXPECT_THAT(id, testing::MatchesRegex("........-....-4...-....-............"));
  EXPECT_THAT("89ab", testing::HasSubstr(id.substr(19, 1)));
  EXPECT_NE(id, new_uuid());
}

TEST(Crypto, ComparesAndWipesEveryByte) {
  EXPECT_TRUE(ct_eq_bytes("", ""));
  EXPECT_TRUE(ct_eq_bytes("mật", "mật"));
  for (const char* other : {"xbc", "abx", "ab", "abcd"}) EXPECT_FALSE(ct_eq_bytes("abc", other)) << other;

  std::string secret = "mật khẩu";
  zeroize_bytes(secret);
  EXPECT_THAT(secret, testing::Each('\0'));
}

// Short texts included, which a string keeps inside itself and copies when it is moved.
TEST(Crypto, AGuardedBufferIsWipedWhateverItsLengthWhileItsCopiesStay) {
  for (const std::size_t size : {0U, 1U, 15U, 16U, 300U}) {
    std::string clear(size, 'k');
    std::string handed_on;
    {
      const WipeOnExit wipe(clear);
      handed_on = clear;
    }
    EXPECT_EQ(clear, std::string(size, '\0')) << size;
    EXPECT_EQ(handed_on, std::string(size, 'k')) << size;
  }
}

TEST(SecretText, OpensOnlyWhatItSealed) {
  const std::string stored = protect_secret_text("ya29.bí mật");
  ASSERT_THAT(stored, testing::StartsWith("dpapi:"));
  EXPECT_NE(stored, protect_secret_text("ya29.bí mật"));
  EXPECT_EQ(unprotect_secret_text(stored), "ya29.bí mật");

  std::string changed = stored;
  char& digit = changed[changed.size() - 8];
  digit = digit == 'A' ? 'B' : 'A';
  for (const std::string& broken : std::vector<std::string>{changed, stored + "\n", "dpapi:", "dpapi:AAAA"}) {
    EXPECT_EQ(unprotect_secret_text(broken), "") << broken;
  }
  EXPECT_EQ(protect_secret_text(""), "");
  EXPECT_EQ(unprotect_secret_text("dpapi"), "dpapi");
}

}  // namespace
}  // namespace orvane
