#pragma once

#include <fmt/core.h>

#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace orvane {

// A value or an error, which is a text unless callers must tell failures apart.
template <typename T, typename E = std::string>
struct [[nodiscard]] Result : tl::expected<T, E> {
  using tl::expected<T, E>::expected;
  Result(tl::expected<T, E>&& other) : tl::expected<T, E>(std::move(other)) {}
};

using Failure = tl::unexpected<std::string>;

inline Failure fail(std::string text) {
  return Failure(std::move(text));
}

template <typename First, typename... Rest>
Failure fail(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
  return Failure(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Says at the call site that a failure does not matter there.
template <typename T, typename E>
void ignore(const Result<T, E>&) {}

namespace detail {
template <typename T, typename E>
T unwrap(tl::expected<T, E>& result) {
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}
}  // namespace detail

}  // namespace orvane

// The value of a Result, or an early return of its error.
#define TRY(...)                                                                    \
  __extension__({                                                                   \
    auto tried_result = (__VA_ARGS__);                                              \
    if (!tried_result) return tl::make_unexpected(std::move(tried_result.error())); \
    ::orvane::detail::unwrap(tried_result);                                         \
  })
