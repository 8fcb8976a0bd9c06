#include "settings/settings.h"

#include "db/database.h"
#include "db/stored_secret.h"
#include "json/json.h"
#include "json/value.h"

namespace orvane {

json::Value load_settings(Database& db) {
  const auto text = db.kv_get(app_settings_key);
  return text && *text ? json::parse(**text).value_or(json::Value()) : json::Value();
}

std::string google_client_secret(const json::Value& stored_settings) {
  return unprotect_secret_text(json::text_member(stored_settings, client_secret_key).value_or(""));
}

json::Value with_clear_client_secret(json::Value stored_settings) {
  if (json::text_member(stored_settings, client_secret_key)) {
    stored_settings[client_secret_key] = google_client_secret(stored_settings);
  }
  return stored_settings;
}

Result<void> store_settings(Database& db, json::Value settings) {
  if (const auto secret = json::text_member(settings, client_secret_key)) {
    settings[client_secret_key] = TRY(stored_form_of_secret(*secret));
  }
  return db.kv_set(app_settings_key, json::to_text(settings));
}

}  // namespace orvane
