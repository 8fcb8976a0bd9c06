/*
 * Serves HTTP on the loopback address with one io_context, whose handlers run only while
 * next_request waits. A chain of accepts gives each connection its own read and time limit, and a
 * request that has arrived whole is queued together with its socket. next_request takes the
 * oldest, and the answer is written straight to that socket, without the io_context. The queue and
 * the stored failure have no lock, so calls of next_request must not overlap.
 */
#include "platform/loopback_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <deque>
#include <thread>

namespace orvane {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using std::chrono::steady_clock;
using namespace std::chrono_literals;

// For a peer to send its request, and again to take each piece of the answer.
static constexpr auto patience = 30s;

// Members are destroyed in reverse order, so the socket goes before its share of the context. That
// share also lets a request be answered after the listener is gone.
struct PendingRequest::Connection {
  std::shared_ptr<asio::io_context> context;  // a socket must not outlive it
  tcp::socket socket;
};

struct LoopbackListener::State {
  struct Reading {
    tcp::socket socket;
    // Built from the socket's executor, so `socket` has to be declared before it. The 30 seconds
    // start here and cover the head and the body together.
    asio::steady_timer deadline{socket.get_executor(), patience};
    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
  };

  void accept() {
    // Each accept starts the next one. A peer that hung up before it was accepted does not end the
    // chain; another error does, and is kept for next_request to report.
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (!error) read(std::shared_ptr<Reading>(new Reading{std::move(socket)}));
      if (!error || error == asio::error::connection_reset) return accept();
      failure = error;
    });
  }

  void read(const std::shared_ptr<Reading>& reading) {
    reading->parser.header_limit(64 * 1024);  // browsers send the cookies of every local port
    reading->parser.body_limit(largest_body);
    reading->buffer.reserve(64 * 1024);
    // A cancelled wait arrives with an error, so the socket is closed only when the time has
    // really run out. The pending read then fails and drops the connection. Both handlers hold
    // `reading`, which lives until the later of them is done.
    reading->deadline.async_wait([reading](error_code cancelled) {
      if (!cancelled) reading->socket.close(cancelled);
    });
    http::async_read(reading->socket, reading->buffer, reading->parser, [this, reading](error_code error, std::size_t) {
      // Otherwise the timer would keep the reading alive for the rest of its 30 seconds.
      reading->deadline.cancel();
      if (error) return;
      auto message = reading->parser.release();
      IncomingRequest request{message.method_string(), message.target(), {}, std::move(message.body())};
      // A header that was sent twice stays as two pairs.
      for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
      PendingRequest::Connection connection{context, std::move(reading->socket)};
      arrived.emplace_back(std::move(request), std::make_shared<PendingRequest::Connection>(std::move(connection)));
    });
  }

  std::uint64_t largest_body = 0;
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  tcp::acceptor acceptor{*context};
  std::uint16_t port = 0;
  std::deque<PendingRequest> arrived;
  error_code failure;
};

Result<LoopbackListener> LoopbackListener::open(std::uint64_t largest_body) {
  try {
    auto state = std::make_shared<State>();
    state->largest_body = largest_body;
    // Port 0 lets the system choose, so the real number has to be read back from the bound socket.
    state->acceptor = tcp::acceptor(*state->context, {asio::ip::address_v4::loopback(), 0}, /*reuse_address=*/false);
    state->port = state->acceptor.local_endpoint().port();
    state->accept();
    return LoopbackListener(std::move(state));
  } catch (const boost::system::system_error& error) {
    return fail(error.code().message());
  }
}

std::uint16_t LoopbackListener::port() const {
  return state_->port;
}

Result<std::optional<PendingRequest>> LoopbackListener::next_request(std::chrono::milliseconds longest_wait) {
  const auto deadline = steady_clock::now() + longest_wait;
  // The queue is looked at before the failure and the clock, so a request that is already here is
  // handed out even with a wait of zero.
  while (state_->arrived.empty()) {
    if (state_->failure) return fail(state_->failure.message());
    // One handler may be just an accept or a timer, hence the loop. Zero means that the deadline
    // passed with nothing to run.
    if (state_->context->run_one_until(deadline) == 0) return std::nullopt;
  }
  PendingRequest request = std::move(state_->arrived.front());
  state_->arrived.pop_front();
  return request;
}

Result<void> PendingRequest::send(std::string_view bytes) {
  tcp::socket& socket = connection_->socket;
  error_code error;
  socket.set_option(tcp::no_delay(true), error);
  socket.non_blocking(true, error);  // a blocking write has no time limit
  const auto deadline = steady_clock::now() + patience;
  while (!bytes.empty()) {
    // write_some may take only a part, and takes 0 bytes on an error, so what remains is always
    // what is still unsent.
    bytes.remove_prefix(socket.write_some(asio::buffer(bytes), error));
    if (!error) continue;
    // A full send buffer is retried every millisecond. The 30 seconds count from the start of this
    // call, not from the last byte taken.
    if (error != asio::error::would_block || steady_clock::now() > deadline) return fail(error.message());
    std::this_thread::sleep_for(1ms);
  }
  return {};
}

Result<void> PendingRequest::send_head(int status, const HttpHeaders& response_headers) {
  // The standard phrase for the number: 404 gives "HTTP/1.1 404 Not Found".
  const std::string reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
  std::string head = fmt::format("HTTP/1.1 {} {}\r\n", status, reason);
  for (const auto& [name, value] : response_headers) head += fmt::format("{}: {}\r\n", name, value);
  // One connection carries one request, which the peer is told here; the empty line ends the head.
  return send(head + "Connection: close\r\n\r\n");
}

Result<void> PendingRequest::respond(const HttpResponse& response) {
  HttpHeaders all = response.headers;
  all.emplace_back("Content-Length", std::to_string(response.body.size()));
  TRY(send_head(response.status, all));
  // A second send, so the body has 30 seconds of its own.
  return send(response.body);
}

}  // namespace orvane
