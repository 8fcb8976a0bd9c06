#pragma once

#include "shell/invocation.h"
#include "shell/shell.h"
#include "shell/window_registry.h"

namespace orvane {

// The messages between pages and the native side, one JSON object each:
//
//   from a page   {"id":1,"cmd":"save_note","args":{...}}   or   {"resize":3}
//   to a page     {"id":1,"ok":...}   {"id":1,"error":"text"}   {"event":"notes-changed","payload":...}
class PageChannel {
 public:
  PageChannel(Backend& backend, EventLoop& loop, WindowRegistry& windows)
      : backend_(backend), loop_(loop), windows_(windows) {}

  // On the event-loop thread.
  void receive(const std::string& label, const std::string& page_url, const std::string& message);
  void handle_commands(CommandHandler handler);
  void send_event(const std::string& label, std::string_view event, std::string_view payload_json);

  // From any thread.
  void broadcast(std::string_view event, std::string_view payload_json);

 private:
  void dispatch(const std::string& label, Invocation call);

  Backend& backend_;
  EventLoop& loop_;
  WindowRegistry& windows_;
  CommandHandler commands_;
  std::vector<std::pair<std::string, Invocation>> calls_before_setup_;
};

}  // namespace orvane
