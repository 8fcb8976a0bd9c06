/*
 * Takes the vault's password and its encrypted texts through setting, changing, clearing, damage
 * and failed writes, on the database of TestApp. The code under test reports its penalty after a
 * refusal through the callback `wait`, which here notes the milliseconds and returns at once. The
 * tests can so check both what was refused and what the refusal cost.
 */
#include "vault/vault.h"

#include <gmock/gmock.h>

#include "app_support/run_sql.h"
#include "base/base64.h"

namespace orvane {
namespace {

using testing::ElementsAre;

struct Vault : testing::Test, TestApp {
  std::vector<std::int64_t> waits;
  Penalty wait = [this](std::chrono::milliseconds time) { waits.push_back(time.count()); };

  bool accepts(std::string_view password) { return must(check_vault_password(db(), password, wait)); }
};

TEST_F(Vault, GuardsItsPasswordFromSettingToClearing) {
  EXPECT_TRUE(accepts("anything"));
  // Three characters take more than three bytes in UTF-8, so this refusal shows that characters
  // are counted, not bytes.
  EXPECT_EQ(error_of(set_vault_password(db(), "ậẩệ", "", wait)), "Mật khẩu phải dài tối thiểu 4 ký tự.");
  must(set_vault_password(db(), "ậẩệờ", "ignored", wait));
  EXPECT_TRUE(accepts("ậẩệờ"));
  EXPECT_THAT(waits, ElementsAre());

  EXPECT_FALSE(accepts("anything"));
  EXPECT_EQ(error_of(set_vault_password(db(), "second", "", wait)),
            "Két bảo mật đã có mật khẩu. Vui lòng nhập đúng mật khẩu hiện tại trước khi đổi.");
  EXPECT_EQ(error_of(clear_vault_password(db(), "second", wait)), "Mật khẩu hiện tại không đúng.");
  // One wait for each wrong password: the check, the change with an empty current password, and
  // the clearing. The password that was too short cost nothing.
  EXPECT_THAT(waits, ElementsAre(350, 350, 350));

  must(set_vault_password(db(), "second", "ậẩệờ", wait));
  must(clear_vault_password(db(), "second", wait));
  EXPECT_EQ(must(db().kv_get("vault_hash")), "");
  EXPECT_TRUE(accepts("anything"));
}

TEST_F(Vault, ReadsAStoredHashAndRefusesADamagedOne) {
  must(db().kv_set("vault_salt", base64_encode("0123456789abcdef")));
  // Written out instead of computed, so a change in how the hash is derived fails here even while
  // setting and checking still agree with each other.
  must(db().kv_set("vault_hash", "p1GQp5LNWdbZyMOmOxHCdq1EmXK3iG4cLYGcKGBTNm8="));
  EXPECT_TRUE(accepts("password"));
  must(db().kv_set("vault_hash", "not base64"));
  EXPECT_FALSE(accepts("password"));
}

TEST_F(Vault, KeepsTheOldPasswordWhenTheSecondWriteFails) {
  must(set_vault_password(db(), "first", "", wait));
  // Only the hash is refused; a salt can still be written. Were a new salt left beside the old
  // hash, "first" would no longer open the vault.
  run_sql(
      *this,
      "CREATE TRIGGER full BEFORE INSERT ON app_kv WHEN new.key = 'vault_hash' BEGIN SELECT RAISE(ABORT, 'full'); END");
  EXPECT_FALSE(set_vault_password(db(), "second", "first", wait));
  EXPECT_TRUE(accepts("first"));
}

TEST_F(Vault, OpensOnlyAnUntouchedTextWithItsPassword) {
  const std::string text = must(encrypt_vault_text("bí mật", "right"));
  EXPECT_NE(text, must(encrypt_vault_text("bí mật", "right")));
  EXPECT_EQ(must(decrypt_vault_text(text, "right", wait)), "bí mật");
  EXPECT_EQ(must(decrypt_vault_text(must(encrypt_vault_text("", "")), "", wait)), "");

  const std::string marker(VAULT_TEXT_MARKER);
  std::string payload = must(base64_decode(text.substr(marker.size())));
  // Flips one bit just behind the first 28 bytes. A payload cut to 28 bytes still counts as a
  // wrong password, while one of 27 is refused as malformed.
  payload[28] ^= 1;
  const auto refusal = [&](const std::string& text, std::string_view password = "right") {
    return error_of(decrypt_vault_text(text, password, wait));
  };
  EXPECT_EQ(refusal(text, "wrong"), "Mật khẩu không chính xác");
  EXPECT_EQ(refusal(marker + base64_encode(payload)), "Mật khẩu không chính xác");
  EXPECT_EQ(refusal(marker + base64_encode(payload.substr(0, 28))), "Mật khẩu không chính xác");
  EXPECT_EQ(refusal(marker + base64_encode(payload.substr(0, 27))), "Invalid encrypted payload");
  EXPECT_THAT(refusal(text + "\n"), testing::StartsWith("Base64 error: "));
  EXPECT_EQ(refusal("OR"), "Định dạng dữ liệu mã hóa không hợp lệ.");
  // All six refusals cost the same, malformed input included; the successful decryptions add
  // nothing.
  EXPECT_EQ(waits, std::vector<std::int64_t>(6, 300));
}

}  // namespace
}  // namespace orvane
