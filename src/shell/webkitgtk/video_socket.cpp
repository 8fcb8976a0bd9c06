/*
 * Serves byte ranges of videos to clients on an abstract Unix socket. An accepted connection
 * becomes an Exchange on the heap, whose raw pointer travels as callback data through the
 * asynchronous read and, after the host has answered, the asynchronous write. The host sees an
 * ordinary scheme request with a range, and its response goes back as a fixed head followed by the
 * bytes. Nothing is answered until answer_from has connected the handler.
 */
#include "shell/webkitgtk/video_socket.h"

#include <gio/gunixsocketaddress.h>
#include <unistd.h>

#include <cstring>

#include "base/text.h"
#include "platform/crypto.h"
#include "platform/process.h"
#include "shell/webkitgtk/video_wire.h"

namespace orvane {
namespace {

// One connection. Each step that waits hands the object on to its callback.
struct Exchange {
  BackendHost& host;
  std::shared_ptr<GIOStream> connection;
  // Filled in place by the asynchronous read, so the object must stay at its address until that
  // ends.
  video_wire::Request request;
  std::string answer;
};

// Takes back the ownership that a callback's raw pointer carried, so an early return frees the
// exchange too.
std::unique_ptr<Exchange> take_exchange(gpointer data) {
  return std::unique_ptr<Exchange>(static_cast<Exchange*>(data));
}

// Only a 206 with a Content-Range gets a body. "bytes 0-99/5000" with 100 bytes gives the head
// {5000, 100}; otherwise length stays 0 and nothing follows the head.
std::string wire_answer(const SchemeResponse& response) {
  video_wire::AnswerHead head;
  for (const auto& [name, value] : response.headers) {
    if (response.status != 206 || name != "Content-Range") continue;
    head = {parse_number<std::uint64_t>(split(value, '/').back()).value_or(0), response.body.size()};
  }
  return std::string(reinterpret_cast<const char*>(&head), sizeof head).append(response.body, 0, head.length);
}

void send_answer(Exchange finished, const SchemeResponse& response) {
  auto* exchange = new Exchange(std::move(finished));
  // Set after the move to the heap: the write uses this buffer without copying it, until its
  // callback runs.
  exchange->answer = wire_answer(response);
  g_output_stream_write_all_async(
      g_io_stream_get_output_stream(exchange->connection.get()), exchange->answer.data(), exchange->answer.size(),
      G_PRIORITY_DEFAULT, nullptr, [](GObject*, GAsyncResult*, gpointer data) { take_exchange(data); }, exchange);
}

void on_request_read(GObject* stream, GAsyncResult* result, gpointer data) {
  const auto exchange = take_exchange(data);
  const video_wire::Request& request = exchange->request;
  gsize size = 0;
  // A peer that closes early gives a short read, and is dropped without an answer.
  if (!g_input_stream_read_all_finish(G_INPUT_STREAM(stream), result, &size, nullptr) || size != sizeof request) return;
  // Offset 1000 and length 500 become "bytes=1000-1499", as the end of a range is inclusive. The
  // callback holds a copy, because this exchange is freed on return.
  exchange->host.on_scheme_request(
      {.scheme = video_wire::scheme,
       .path = std::string(request.path, strnlen(request.path, sizeof request.path)),
       .range = fmt::format("bytes={}-{}", request.offset, request.offset + request.length - 1)},
      [waiting = *exchange](const SchemeResponse& response) { send_answer(waiting, response); });
}

// An abstract socket has no file permissions, so the kernel's record of the peer decides. No
// credentials counts as another user.
bool is_same_user(GSocketConnection* connection) {
  g_autoptr(GCredentials) peer = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
  return peer && g_credentials_get_unix_user(peer, nullptr) == getuid();
}

gboolean on_connection(GSocketService*, GSocketConnection* connection, GObject*, BackendHost* host) {
  if (!is_same_user(connection)) return true;
  auto* exchange = new Exchange{*host, share(G_IO_STREAM(connection))};
  g_input_stream_read_all_async(g_io_stream_get_input_stream(exchange->connection.get()), &exchange->request,
                                sizeof exchange->request, G_PRIORITY_DEFAULT, nullptr, on_request_read, exchange);
  return true;
}

}  // namespace

VideoSocket::VideoSocket() {
  const std::string name = "orvane-video-" + new_uuid();
  g_autoptr(GSocketAddress) address =
      g_unix_socket_address_new_with_type(name.c_str(), -1, G_UNIX_SOCKET_ADDRESS_ABSTRACT);
  const auto program = executable_path();
  if (!program || !g_socket_listener_add_address(G_SOCKET_LISTENER(service_.get()), address, G_SOCKET_TYPE_STREAM,
                                                 G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, nullptr)) {
    return;
  }

  // The versioned variable, when it is set, hides the plain one.
  const char* variable = environment_variable("GST_PLUGIN_PATH_1_0") ? "GST_PLUGIN_PATH_1_0" : "GST_PLUGIN_PATH";
  // Our folder comes first, and the inherited list is kept behind it because setting the variable
  // replaces it whole.
  std::string folders = path_text(program->parent_path() / "gstreamer");
  if (const auto inherited = environment_variable(variable)) folders += ":" + *inherited;
  ignore(set_environment_variable(variable, folders));
  ignore(set_environment_variable("WEBKIT_GST_ALLOWED_URI_PROTOCOLS", video_wire::scheme));
  ignore(set_environment_variable(video_wire::socket_variable, name));
}

VideoSocket::~VideoSocket() {
  g_socket_service_stop(service_.get());
  g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
}

void VideoSocket::answer_from(BackendHost& host) {
  // The host is passed as a bare pointer, so it must outlive the service's use of it.
  g_signal_connect(service_.get(), "incoming", G_CALLBACK(on_connection), &host);
}

}  // namespace orvane
