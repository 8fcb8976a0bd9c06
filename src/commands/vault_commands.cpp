/*
 * Connects the vault functions to commands and hands those that test a password a way to wait.
 * Setting, checking and clearing work on the password kept in the database, while encrypting and
 * decrypting use just the text and password they are given.
 */
#include "commands/command.h"
#include "vault/vault.h"

// Synchronous, so that guesses wait out their penalties one after the other.
namespace orvane {
namespace {

Penalty penalty(App& app) {
  // The callable holds a reference to app, so it must not outlive it. Waiting goes through
  // app.quitting instead of a plain thread sleep.
  return [&app](std::chrono::milliseconds time) { app.quitting.sleep_for(time); };
}

Result<void> set_password(App& app, const std::string& password, const std::optional<std::string>& current) {
  return set_vault_password(app.db, password, current.value_or(""), penalty(app));
}

Result<bool> verify_password(App& app, const std::string& password) {
  return check_vault_password(app.db, password, penalty(app));
}

Result<void> clear_password(App& app, const std::string& current) {
  return clear_vault_password(app.db, current, penalty(app));
}

// Takes neither the database nor a penalty, so app stays unnamed.
Result<std::string> encrypt_text(App&, const std::string& text, const std::string& password) {
  return encrypt_vault_text(text, password);
}

Result<std::string> decrypt_text(App& app, const std::string& text, const std::string& password) {
  return decrypt_vault_text(text, password, penalty(app));
}

}  // namespace

Commands vault_commands() {
  // Argument names follow the order of the parameters after app. For text and password, both
  // strings, a swap would still compile.
  static constexpr Command rows[] = {
      sync_command<set_password>("set_vault_password", "password", "currentPassword"),
      sync_command<verify_password>("verify_vault_password", "password"),
      sync_command<clear_password>("clear_vault_password", "currentPassword"),
      sync_command<encrypt_text>("encrypt_vault_text", "text", "password"),
      sync_command<decrypt_text>("decrypt_vault_text", "text", "password"),
  };
  return rows;
}

}  // namespace orvane
