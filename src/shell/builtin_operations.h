#pragma once

#include <optional>

#include "shell/page_channel.h"

namespace orvane {

struct BuiltinCall {
  const Invocation& call;
  const std::string& caller;  // the calling window's label
  Backend& backend;
  WindowRegistry& windows;
  PageChannel& channel;
};

// Nothing for an operation that this shell does not have: it has the modules "app", "event" and "window".
std::optional<Answer> run_builtin_operation(const BuiltinCall& builtin);
Answer run_window_operation(std::string_view operation, const BuiltinCall& builtin);

}  // namespace orvane
