/*
 * Lets `prepare` arrange the surroundings first, then runs the setup on the shell's loop.
 */
#include "app_support/test_app.h"

namespace orvane {

TestApp::TestApp(const std::function<void(TestApp&)>& prepare) {
  if (prepare) prepare(*this);
  shell().on_loop([this] {
    application_ = must(setup_app({clock, http, desktop, wallpaper_desktop}, shell(), data_dir()));
  });
}

}  // namespace orvane
