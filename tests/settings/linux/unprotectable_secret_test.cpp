/*
 * Shows that a secret which cannot be protected is not saved and leaves the old one in place. The
 * test saves under a usable state folder, points XDG_STATE_HOME at a plain file so that the saves
 * fail, then returns to the first folder to read the old values.
 */
#include <gtest/gtest.h>

#include "json/value.h"
#include "platform/process.h"
#include "settings/settings.h"
#include "support/test_database.h"

namespace orvane {
namespace {

struct UnprotectableSecret : testing::Test, TestDatabase {
  ~UnprotectableSecret() override { ignore(set_environment_variable("XDG_STATE_HOME", former_)); }
  void keep_key_in(const Path& folder) { must(set_environment_variable("XDG_STATE_HOME", path_text(folder))); }

 private:
  // Read while the fixture is built, before a test changes the variable, so that the destructor
  // can restore it.
  std::optional<std::string> former_ = environment_variable("XDG_STATE_HOME");
};

TEST_F(UnprotectableSecret, FailsTheSaveAndKeepsWhatWasStored) {
  keep_key_in(data_dir / "state");
  must(store_settings(db, {{"google_client_secret", "old"}}));
  must(db.save_sync_account({.id = "a", .refresh_token = "old"}));

  // Nothing can be created beneath a plain file.
  keep_key_in(data_dir.write("not a folder", ""));
  EXPECT_FALSE(store_settings(db, {{"google_client_secret", "new"}}));
  EXPECT_FALSE(db.save_sync_account({.id = "a", .refresh_token = "new"}));
  EXPECT_FALSE(db.update_sync_account_tokens({.id = "a", .access_token = "new"}));

  keep_key_in(data_dir / "state");
  EXPECT_EQ(google_client_secret(load_settings(db)), "old");
  EXPECT_EQ(must(db.list_sync_accounts()).at(0).refresh_token, "old");
}

}  // namespace
}  // namespace orvane
