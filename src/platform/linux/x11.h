#pragma once

#include <memory>
#include <vector>

struct _XDisplay;

namespace orvane {

// A connection of our own to the X server. Unlike GTK's it can be used from any one thread, with or without the event
// loop, and a request that fails on it does not end the process.
class XConnection {
 public:
  XConnection();
  // False without a display.
  explicit operator bool() const { return display_ != nullptr; }
  _XDisplay* get() const { return display_.get(); }

  unsigned long root() const;
  unsigned long atom(const char* name) const;
  // A property made of numbers, atoms or windows; empty when there is none.
  std::vector<long> property(unsigned long window, const char* name) const;

 private:
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

}  // namespace orvane
