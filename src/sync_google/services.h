#pragma once

#include <mutex>
#include <string>

#include "base/clock.h"
#include "base/result.h"
#include "base/stop_signal.h"

namespace orvane {

class Database;
class HttpTransport;

// What every exchange with Google works with.
struct GoogleServices {
  Database& db;
  HttpTransport& http;
  const Clock& clock;
  // Once it is raised no further request goes out, and a sign-in stops waiting.
  const StopSignal& quitting;
  // Held by a sync run from its start to its end, and by nothing else.
  std::mutex& sync_lock;
  // The pages after which a listing that Google has not ended stops (see PageTrail).
  std::size_t most_pages = 1000;
};

// The user's own OAuth client of the "Desktop app" kind. Empty for an account connected through the broker.
struct OAuthClient {
  std::string id;
  std::string secret;
};

}  // namespace orvane
