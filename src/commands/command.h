#pragma once

#include <array>
#include <span>
#include <tuple>

#include "commands/app.h"
#include "shell/invocation.h"

// A command is a plain function and one row that names its argument keys:
//
//   Result<void> delete_event(App& app, const std::string& id);
//   sync_command<delete_event>("delete_event", "id"),
//
// It may return a Result, a plain value or nothing. A std::optional parameter may be missing or null.
namespace orvane {

struct Command {
  // Sync runs on the event-loop thread, async on the task pool.
  enum class Kind { Sync, Async };

  std::string_view name;
  Kind kind;
  std::array<std::string_view, 8> keys;
  Answer (*run)(App&, const Invocation&, std::span<const std::string_view> keys);
  // What becomes of an exception: an error behind this prefix, or this JSON text as the answer.
  std::string_view failure_prefix;
  std::string_view failure_answer;

  constexpr Command failing_with(std::string_view prefix) const { return {name, kind, keys, run, prefix}; }
  constexpr Command failing_as(std::string_view json) const { return {name, kind, keys, run, {}, json}; }
};

namespace detail {

template <typename T>
Answer to_answer(const T& value) {
  return json::to_text(value);
}

template <typename T>
Answer to_answer(const Result<T>& result) {
  if (!result) return fail(result.error());
  if constexpr (std::is_void_v<T>) {
    return "null";
  } else {
    return json::to_text(*result);
  }
}

template <auto Function>
struct Handler;

template <typename Returned, typename... Parameters, Returned (*Function)(App&, Parameters...)>
struct Handler<Function> {
  static constexpr std::size_t key_count = sizeof...(Parameters);

  // Reads one argument after the other, so that the first to fail is the answer.
  template <typename... Read>
  static Answer run(App& app, const Invocation& call, std::span<const std::string_view> keys, Read&&... read) {
    constexpr std::size_t next = sizeof...(read);
    if constexpr (next < key_count) {
      auto argument = call.argument<std::decay_t<std::tuple_element_t<next, std::tuple<Parameters...>>>>(keys[next]);
      if (!argument) return fail(argument.error());
      return run(app, call, keys, std::move(read)..., std::move(*argument));
    } else if constexpr (std::is_void_v<Returned>) {
      Function(app, std::move(read)...);
      return "null";
    } else {
      return to_answer(Function(app, std::move(read)...));
    }
  }
};

template <auto Function, typename... Keys>
constexpr Command command(std::string_view name, Command::Kind kind, Keys... keys) {
  static_assert(sizeof...(keys) == Handler<Function>::key_count, "name one key for each parameter after the App");
  return {name, kind, {keys...}, Handler<Function>::template run<>};
}

}  // namespace detail

template <auto Function>
constexpr Command sync_command(std::string_view name, auto... keys) {
  return detail::command<Function>(name, Command::Kind::Sync, keys...);
}

template <auto Function>
constexpr Command async_command(std::string_view name, auto... keys) {
  return detail::command<Function>(name, Command::Kind::Async, keys...);
}

using Commands = std::span<const Command>;

}  // namespace orvane
