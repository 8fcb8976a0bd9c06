#include "shell/webview2/page_keeper.h"

#include <algorithm>

#include "shell/webview2/runtime.h"

namespace orvane::webview2 {

using namespace std::chrono_literals;

// Right after a restart of the program, the last run's browser process may still hold the data folder.
constexpr int tries_at_start = 4;
// A web view that has lived this long did not fail because of the fault before.
constexpr auto proven_life = 2min;

// A remote page has an environment of its own. Whether the start worked is still asked of ours alone.
Runtime& PageKeeper::runtime() const {
  return *(options_.remote ? context_.remote_runtime : context_.runtime);
}

void PageKeeper::start() {
  view_.reset();
  restart_is_due_ = false;
  started_ = std::chrono::steady_clock::now();
  runtime().with_environment([weak = weak_from_this()](Result<ComPtr<Environment>> environment) {
    const auto self = weak.lock();
    if (!self) return;
    if (!environment) return self->on_failure(environment.error(), nullptr);
    self->create_controller(*environment);
  });
}

void PageKeeper::create_controller(const ComPtr<Environment>& environment) {
  const auto on_created = [weak = weak_from_this(), environment](HRESULT status, Controller* controller) {
    const auto self = weak.lock();
    if (!self) {
      if (controller) controller->Close();  // the window went first
      return;
    }
    const auto created = check(SUCCEEDED(status) && !controller ? E_POINTER : status, "create the web view");
    if (!created) return self->on_failure(created.error(), environment.Get());
    self->open_view(controller, environment);
  };
  const HRESULT status = environment->CreateCoreWebView2Controller(
      parent_, make_com<Callback<ControllerCompletedHandler>>(on_created).Get());
  if (FAILED(status)) on_created(status, nullptr);
}

void PageKeeper::open_view(Controller* controller, const ComPtr<Environment>& environment) {
  const auto on_view_failure = [weak = weak_from_this(), environment](const std::string& error, bool browser_is_gone) {
    if (const auto self = weak.lock()) self->on_failure(error, browser_is_gone ? environment.Get() : nullptr);
  };
  const auto view = std::make_shared<PageView>(context_, options_, parent_, controller, on_view_failure);
  if (const auto opened = view->open(environment); !opened) return on_failure(opened.error(), nullptr);
  view_ = view;
  context_.runtime->note_working();
}

void PageKeeper::on_failure(const std::string& error, Environment* broken_environment) {
  runtime().discard(broken_environment);
  if (std::exchange(restart_is_due_, true)) return;

  const bool was_proven = view_ && std::chrono::steady_clock::now() - started_ > proven_life;
  failures_in_a_row_ = was_proven ? 1 : failures_in_a_row_ + 1;
  if (!context_.runtime->has_worked() && failures_in_a_row_ >= tries_at_start) {
    return context_.tell_host([error](auto& host) { host.on_start_failed(error); });
  }
  // From a quarter of a second to a minute, so that a page which always crashes costs little.
  context_.loop.post_after(125ms * (1 << std::min(failures_in_a_row_, 9)), [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->start();
  });
}

}  // namespace orvane::webview2
