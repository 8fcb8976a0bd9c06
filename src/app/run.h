#pragma once

#include "app/background_threads.h"

namespace orvane {

struct Start {
  Path data_dir;
  Path web_data_dir;
  bool minimized = false;
  Session session = Session::Desktop;
};

// Both run the application and then end the process without unwinding, since threads and requests may still be at
// work. All data is committed by then.
[[noreturn]] void run(Shell& shell, const Services& services, const Start& start);
// As the user's one instance, on the real desktop.
[[noreturn]] void run_on_desktop(std::unique_ptr<Backend> backend, const PackedPages& pages, HttpTransport& http);

}  // namespace orvane
