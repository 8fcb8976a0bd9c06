#pragma once

#include <functional>
#include <memory>
#include <string>

#include "json/json.h"

namespace orvane {

// JSON text, or the error that the page's call is rejected with.
using Answer = Result<std::string>;

// One call from a page.
struct Invocation {
  std::string command;
  std::shared_ptr<const json::Value> arguments;
  bool arguments_are_bytes = false;
  // Called once, from any thread.
  std::function<void(Answer)> respond;

  // A std::optional may be missing or null.
  template <typename T>
  Result<T> argument(std::string_view key) const {
    constexpr bool is_optional = requires(T value) {
      value = std::nullopt;
      value.has_value();
    };
    T value{};
    TRY(read_argument(key, is_optional, json::detail::read_into<T>, &value));
    return Result<T>(tl::in_place, std::move(value));
  }

 private:
  Result<void> read_argument(std::string_view key, bool is_optional, json::ReadInto read, void* target) const;
};

}  // namespace orvane
