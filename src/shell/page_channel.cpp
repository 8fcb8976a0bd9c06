/*
 * Turns the JSON text of a page into calls, and answers and events into JSON text for pages. A
 * message is parsed once; a resize is handled on the spot, while a call must pass the access rule
 * before it reaches a built-in operation or the application's handler. Calls allowed before there
 * is a handler wait in a list until handle_commands dispatches them. Answers and broadcasts go
 * through the event loop, whichever thread they come from.
 */
#include "shell/page_channel.h"

#include "json/value.h"
#include "shell/access_rule.h"
#include "shell/builtin_operations.h"

namespace orvane {
namespace {

std::string event_message(std::string_view event, std::string_view payload_json) {
  return fmt::format(R"({{"event":{},"payload":{}}})", json::to_text(event), payload_json);
}

std::string answer_message(const std::string& id_json, Answer answer) {
  if (!answer) return fmt::format(R"({{"id":{},"error":{}}})", id_json, json::to_text(answer.error()));
  // An answer can be megabytes long: it is wrapped where it stands.
  answer->insert(0, fmt::format(R"({{"id":{},"ok":)", id_json)).push_back('}');
  return std::move(*answer);
}

// The id of a message that cannot be read as a whole, so that its call fails instead of waiting for ever.
std::string leading_id(std::string_view message) {
  // In {"id":7,"cmd" the comma is at index 7, so one character is read from index 6: "7". Without
  // a comma the count is huge and substr takes the whole rest.
  constexpr std::string_view opening = R"({"id":)";
  if (!message.starts_with(opening)) return "null";
  const auto id = json::from_text<std::int64_t>(message.substr(opening.size(), message.find(',') - opening.size()));
  return id ? json::to_text(*id) : "null";
}

}  // namespace

void PageChannel::receive(const std::string& label, const std::string& page_url, const std::string& message) {
  auto parsed = json::parse(message);
  if (!parsed) return windows_.post(label, answer_message(leading_id(message), fail(parsed.error())));
  // Shared, because the call's arguments point into this tree and the call may outlive this
  // function.
  const auto whole = std::make_shared<const json::Value>(std::move(*parsed));
  const auto window = windows_.find(label);
  // A remote window never counts as our own, whatever address it shows.
  const bool from_own_origin = is_of_origin(page_url, backend_.page_origin()) && !(window && window->options.remote);

  if (const auto edge = json::integer_member(*whole, "resize")) {
    // The range is checked before the number is cast to an Edge. A resize gets no answer, even
    // when refused.
    const bool is_edge = *edge >= 0 && *edge <= static_cast<int>(Edge::NorthWest);
    if (from_own_origin && is_edge && window && window->options.resizable) window->window->start_resize(Edge(*edge));
    return;
  }

  Invocation call{
      .command = json::text_member(*whole, "cmd").value_or(""),
      .arguments = {whole, &json::member(*whole, "args")},
      .arguments_are_bytes = json::bool_member(*whole, "bytes").value_or(false),
      .respond = [this, label, id = json::to_text(json::member(*whole, "id"))](Answer answer) {
        loop_.run_soon([this, label, text = answer_message(id, std::move(answer))] { windows_.post(label, text); });
      }};
  if (!is_call_allowed(call.command, label, from_own_origin)) {
    return call.respond(fail("Command {} not allowed by ACL", call.command));
  }
  if (!commands_) return void(calls_before_setup_.emplace_back(label, std::move(call)));
  dispatch(label, std::move(call));
}

void PageChannel::dispatch(const std::string& label, Invocation call) {
  // A built-in name never reaches the application's handler, even when the operation gives no
  // answer.
  if (is_builtin_operation(call.command)) {
    if (auto answer = run_builtin_operation({call, label, backend_, windows_, *this}))
      return call.respond(std::move(*answer));
  } else if (commands_(call)) {
    return;
  }
  call.respond(fail("Command {} not found", call.command));
}

void PageChannel::handle_commands(CommandHandler handler) {
  commands_ = std::move(handler);
  for (auto& [label, call] : std::exchange(calls_before_setup_, {})) dispatch(label, std::move(call));
}

void PageChannel::send_event(const std::string& label, std::string_view event, std::string_view payload_json) {
  windows_.post(label, event_message(event, payload_json));
}

void PageChannel::broadcast(std::string_view event, std::string_view payload_json) {
  // The name is copied and the message built now, since both views may be gone when the loop runs
  // this.
  loop_.run_soon([this, event = std::string(event), message = event_message(event, payload_json)] {
    backend_.on_broadcast(message);
    windows_.post_to_listeners(event, message);
  });
}

}  // namespace orvane
