#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/files.h"

namespace orvane {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }
  // For a stream that closes it.
  int release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

inline Failure errno_failure() {
  return fail(std::generic_category().message(errno));
}

// The folder that an XDG variable names, or else its usual place under the home folder.
Result<Path> xdg_folder(const std::string& variable, std::string_view under_home);

}  // namespace orvane
