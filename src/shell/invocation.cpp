#include "shell/invocation.h"

#include "json/value.h"

namespace orvane {

Result<void> Invocation::read_argument(std::string_view key, bool is_optional, json::ReadInto read,
                                       void* target) const {
  const auto invalid = [&](const std::string& detail) {
    return fail("invalid args `{}` for command `{}`: {}", key, command, detail);
  };
  if (arguments_are_bytes) {
    return invalid(
        fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload", command, key));
  }
  const auto found = arguments->find(key);
  if (found == arguments->end()) {
    if (is_optional) return {};
    return invalid(fmt::format("command {} missing required key {}", command, key));
  }
  if (const auto outcome = json::read_value(*found, read, target); !outcome) return invalid(outcome.error());
  return {};
}

}  // namespace orvane
