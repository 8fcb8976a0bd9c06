#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "sync_google/services.h"

namespace orvane {

class Shell;

// Runs every account at the interval of the settings, and less often while runs fail.
class GoogleAutoSync {
 public:
  // Time since any fixed moment, which setting the computer's clock does not move.
  using Uptime = std::function<std::chrono::seconds()>;

  GoogleAutoSync(const GoogleServices& services, Shell& shell, Uptime uptime)
      : services_(services), shell_(shell), uptime_(std::move(uptime)) {}

  // Makes a pass over the accounts when one is due.
  void tick();

 private:
  GoogleServices services_;
  Shell& shell_;
  Uptime uptime_;
  std::optional<std::chrono::seconds> last_pass_;
  std::chrono::seconds back_off_{0};
};

// Ticks once a minute until the application quits.
void google_auto_sync_thread(const GoogleServices& services, Shell& shell);

}  // namespace orvane
