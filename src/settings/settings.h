#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "json/forward.h"

// The settings are one JSON object that the pages own and write whole. Native code reads single keys when it needs
// them, with the lenient lookups of json/value.h: a value of another type counts as absent.
namespace orvane {

class Database;

inline constexpr std::string_view client_secret_key = "google_client_secret";

// As stored, so with the client secret protected. Null when nothing usable is stored or it cannot be read.
json::Value load_settings(Database& db);
// In the clear; empty when there is none.
std::string google_client_secret(const json::Value& stored_settings);
// As the pages get them.
json::Value with_clear_client_secret(json::Value stored_settings);

// Replaces the stored settings. A client secret that cannot be protected fails the save.
Result<void> store_settings(Database& db, json::Value settings);

}  // namespace orvane
