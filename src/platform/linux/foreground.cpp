#include "platform/foreground.h"

#include <mutex>

#include "platform/linux/x11.h"

namespace orvane {

bool desktop_is_foreground() {
  // Asked all day long, so the connection stays open; a watcher may still be asking while the process exits.
  static const XConnection& connection = *new XConnection;
  static std::mutex mutex;
  const std::lock_guard held(mutex);
  return connection && connection.property(connection.root(), "_NET_SHOWING_DESKTOP") == std::vector<long>{1};
}

}  // namespace orvane
