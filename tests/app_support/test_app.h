#pragma once

#include "app/setup.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_wallpaper_desktop.h"
#include "support/rerouted_transport.h"
#include "support/results.h"
#include "support/temp_dir.h"
#include "support/test_shell.h"

namespace orvane {

// The real application after its setup, on a new data folder and without its background threads.
class TestApp : public TestShell {
 public:
  // `prepare` may arrange the surroundings before the setup runs.
  explicit TestApp(const std::function<void(TestApp&)>& prepare = nullptr);
  ~TestApp() { stop(); }

  App& app() { return application_->app; }
  Database& db() { return *application_->db; }
  Path data_dir() const { return folder / "data"; }

  // The answer of a command that has to succeed, read as a record or a list.
  template <typename T>
  T call_for(std::string_view command, const json::Value& arguments = json::Value::object()) {
    return must(json::from_text<T>(must(call_for_text(command, arguments))));
  }

  TempDir folder;
  FakeClock clock;
  FakeDesktop desktop;
  FakeWallpaperDesktop wallpaper_desktop;
  ReroutedTransport http;

 private:
  std::unique_ptr<Application> application_;
};

}  // namespace orvane
