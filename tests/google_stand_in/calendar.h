#pragma once

#include <mutex>

#include "base/clock.h"
#include "google_stand_in/call.h"

namespace orvane::stand_in {

// One calendar. Tests call these directly to play the user's phone, from their own thread, so each takes the lock
// of the whole stand-in.
class Calendar {
 public:
  Calendar(const Clock& clock, std::recursive_mutex& lock, std::string calendar_id, std::string name,
           std::string role = "owner")
      : id(std::move(calendar_id)),
        summary(std::move(name)),
        access_role(std::move(role)),
        clock_(&clock),
        lock_(&lock) {}

  ServerReply insert(json::Value body);
  ServerReply patch(const std::string& event_id, const json::Value& changes);
  ServerReply remove(const std::string& event_id);
  void move(const std::string& event_id, Calendar& destination);
  ServerReply list(const Call& call, std::size_t page_size) const;
  void expire_sync_tokens();

  // Those that are not cancelled, in the order of their last change.
  std::vector<json::Value> events() const;

  // Fixed, so read without the lock.
  const std::string id;
  const std::string summary;
  const std::string access_role;

 private:
  std::map<std::uint64_t, json::Value>::iterator find(const std::string& event_id);
  void put(json::Value item);

  const Clock* clock_;
  std::recursive_mutex* lock_;
  // By the number of their last change, which is also what tokens hold.
  std::map<std::uint64_t, json::Value> items_;
  std::uint64_t changes_ = 0;
  std::uint64_t oldest_token_ = 0;
};

}  // namespace orvane::stand_in
