#include <algorithm>

#include "db/database.h"
#include "json/json.h"

namespace orvane {
namespace {

constexpr std::string_view start_notices_key = "start_notices";

}  // namespace

Result<std::vector<StartNotice>> Database::start_notices() {
  const auto text = TRY(kv_get(start_notices_key)).value_or("");
  if (auto notices = json::from_text<std::vector<StartNotice>>(text)) return std::move(*notices);
  // As an earlier version stored them, without a backup to restore.
  std::vector<StartNotice> notices;
  for (std::string& told : json::from_text<std::vector<std::string>>(text).value_or(std::vector<std::string>())) {
    notices.push_back({std::move(told)});
  }
  // A value that is no list of notices tells nothing.
  return notices;
}

Result<void> Database::dismiss_start_notices() {
  return kv_delete(start_notices_key);
}

Result<void> Database::mark_start_notice_restored(const std::string& kept_backup, const std::string& outcome) {
  return transaction([&]() -> Result<void> {
    auto notices = TRY(start_notices());
    bool found = false;
    for (StartNotice& notice : notices) {
      if (kept_backup.empty() || notice.kept_backup != kept_backup) continue;
      notice.restored = outcome;
      found = true;
    }
    // Dismissed meanwhile: nothing is left to tell it on.
    return found ? kv_set(start_notices_key, json::to_text(notices)) : Result<void>();
  });
}

// Inside the transaction of the opening. A start cut short after storing a notice tells it again.
Result<void> Database::add_start_notice(const StartNotice& notice) {
  auto notices = TRY(start_notices());
  const auto same_text = [&](const StartNotice& stored) { return stored.text == notice.text; };
  if (std::ranges::any_of(notices, same_text)) return {};
  notices.push_back(notice);
  return kv_set(start_notices_key, json::to_text(notices));
}

}  // namespace orvane
