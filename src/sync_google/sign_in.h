#pragma once

#include <functional>

#include "records/google.h"
#include "sync_google/services.h"

namespace orvane {

struct SignInBrowser {
  std::function<Result<void>(const std::string& url)> open;
  // Runs as soon as the browser is back, whatever it brings.
  std::function<void()> on_return;
};

// With the user's own client when it has an id, otherwise through the broker. Blocks until the user has finished in
// the browser, for three minutes at most.
Result<SyncAccount> connect_google_account(const GoogleServices& services, const OAuthClient& client,
                                           const SignInBrowser& browser);

}  // namespace orvane
