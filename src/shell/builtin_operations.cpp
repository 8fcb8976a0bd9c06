#include "shell/builtin_operations.h"

#include "base/product.h"
#include "base/text.h"
#include "json/value.h"
#include "shell/bundle_type.h"

namespace orvane {
namespace {

Answer count_listener(const BuiltinCall& builtin, int change) {
  const auto event = TRY(builtin.call.argument<std::string>("event"));
  if (const auto window = builtin.windows.find(builtin.caller)) {
    if ((window->listeners[event] += change) <= 0) window->listeners.erase(event);
  }
  return "null";
}

Answer emit(const BuiltinCall& builtin, bool to_one_window) {
  const auto event = TRY(builtin.call.argument<std::string>("event"));
  const auto payload = json::to_text(json::member(*builtin.call.arguments, "payload"));
  if (to_one_window) {
    builtin.channel.send_event(TRY(builtin.call.argument<std::string>("label")), event, payload);
  } else {
    builtin.channel.broadcast(event, payload);
  }
  return "null";
}

std::optional<Answer> run_app_operation(std::string_view operation, const BuiltinCall& builtin) {
  if (operation == "name") return json::to_text(product::name);
  if (operation == "version" || operation == "shell_version") return json::to_text(product::version);
  if (operation == "identifier") return json::to_text(product::identifier);
  if (operation == "bundle_type") return json::to_text(bundle_type());
  if (operation == "supports_multiple_windows") return json::to_text(true);
  if (operation == "add_listener") return count_listener(builtin, +1);
  if (operation == "remove_listener") return count_listener(builtin, -1);
  return std::nullopt;
}

std::optional<Answer> run_event_operation(std::string_view operation, const BuiltinCall& builtin) {
  if (operation == "listen") return count_listener(builtin, +1);
  if (operation == "unlisten") return count_listener(builtin, -1);
  if (operation == "emit" || operation == "emit_to") return emit(builtin, operation == "emit_to");
  return std::nullopt;
}

}  // namespace

std::optional<Answer> run_builtin_operation(const BuiltinCall& builtin) {
  const auto [module, operation] = split_once(builtin.call.command, '/').value_or(std::pair("", ""));
  if (module == "plugin:app") return run_app_operation(operation, builtin);
  if (module == "plugin:event") return run_event_operation(operation, builtin);
  if (module == "plugin:window") return run_window_operation(operation, builtin);
  return std::nullopt;
}

}  // namespace orvane
