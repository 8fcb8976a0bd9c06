/*
 * Turns a window's move and resize events into throttled calls of a store function. The first
 * usable place is stored at once and starts a timer; later ones overwrite a single pending value,
 * which each timer round hands on until a round finds none. Destruction flushes what is still
 * pending.
 */
#include "windows_mgr/geometry_recorder.h"

namespace orvane {
namespace {

constexpr std::chrono::milliseconds throttle(120);

class GeometryRecorder : public std::enable_shared_from_this<GeometryRecorder> {
 public:
  GeometryRecorder(Shell& shell, std::string label, Size smallest, std::function<void(Rect)> store)
      : shell_(shell), label_(std::move(label)), smallest_(smallest), store_(std::move(store)) {}

  void on_event(WindowEvent event) {
    if (event == WindowEvent::Destroyed) store_unsaved();
    if (event != WindowEvent::Moved && event != WindowEvent::Resized) return;
    shell_.with_window(label_, [this](Window& window) { note(window.state()); });
    if (!resting_) store_and_rest();
  }

 private:
  void note(const WindowState& state) {
    const std::optional<Rect> place = stored_place(state);
    if (place && place->width >= smallest_.width && place->height >= smallest_.height) unsaved_ = place;
  }

  void store_unsaved() {
    if (unsaved_) store_(*std::exchange(unsaved_, {}));
  }

  // The flag is set before the store empties unsaved_, because it must tell whether this round had
  // something. Moves at 0, 50 and 100 ms give stores at 0 and 120 ms; the round at 240 ms finds
  // nothing and ends the chain.
  void store_and_rest() {
    resting_ = unsaved_.has_value();
    // The shared pointer keeps the recorder alive when its window is gone before the timer fires.
    if (resting_) shell_.post_after(throttle, [self = shared_from_this()] { self->store_and_rest(); });
    store_unsaved();
  }

  Shell& shell_;
  std::string label_;
  Size smallest_;
  std::function<void(Rect)> store_;
  std::optional<Rect> unsaved_;
  bool resting_ = false;
};

}  // namespace

std::function<void(WindowEvent)> geometry_recorder(WindowManager& windows, std::string label, Size smallest,
                                                   std::function<void(Rect)> store) {
  const auto recorder = std::make_shared<GeometryRecorder>(windows.shell, std::move(label), smallest, std::move(store));
  return [recorder](WindowEvent event) { recorder->on_event(event); };
}

}  // namespace orvane
