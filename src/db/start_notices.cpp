#include <algorithm>

#include "db/database.h"
#include "json/json.h"

namespace orvane {
namespace {

constexpr std::string_view start_notices_key = "start_notices";

}  // namespace

Result<std::vector<std::string>> Database::start_notices() {
  const auto text = TRY(kv_get(start_notices_key));
  // A value that is no list of texts tells nothing.
  return json::from_text<std::vector<std::string>>(text.value_or("")).value_or(std::vector<std::string>());
}

Result<void> Database::dismiss_start_notices() {
  return kv_delete(start_notices_key);
}

// Inside the transaction of the opening. A start cut short after storing a notice tells it again.
Result<void> Database::add_start_notice(const std::string& notice) {
  auto notices = TRY(start_notices());
  if (std::ranges::find(notices, notice) != notices.end()) return {};
  notices.push_back(notice);
  return kv_set(start_notices_key, json::to_text(notices));
}

}  // namespace orvane
