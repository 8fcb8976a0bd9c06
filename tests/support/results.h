#pragma once

#include <stdexcept>

#include "base/result.h"

namespace orvane {

// The value of a step that has to succeed; its error ends the test.
template <typename T>
T must(Result<T> result, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!result) throw std::runtime_error(fmt::format("{}:{}: {}", file, line, result.error()));
  return detail::unwrap(result);
}

template <typename T>
std::string error_of(const Result<T>& result) {
  return result ? "(no error)" : result.error();
}

}  // namespace orvane
