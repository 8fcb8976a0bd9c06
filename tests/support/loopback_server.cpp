/*
 * Answers HTTP requests on a thread of its own, and can cut, stall or endlessly repeat a reply to
 * try a client. `serve` takes one request at a time, `reply_to` records it and asks the handler,
 * and `deliver` sends it the way the reply names. The record is shared with the threads that ask
 * for it, so it is touched under the mutex.
 */
#include "support/loopback_server.h"

#include "base/text.h"
#include "support/results.h"

namespace orvane {

using Delivery = ServerReply::Delivery;

static Result<void> stream(PendingRequest& request, const ServerReply& reply) {
  TRY(request.send_head(reply.status, reply.headers));
  const bool chunked = find_header(reply.headers, "Transfer-Encoding") == "chunked";
  // A chunk is its size in hex, the bytes and a line break, so 65536 bytes start with "10000".
  const std::string piece = chunked ? fmt::format("{:x}\r\n{}\r\n", reply.body.size(), reply.body) : reply.body;
  const auto length = parse_number<std::uint64_t>(find_header(reply.headers, "Content-Length").value_or(""));
  // Without a length only a failed send ends this. With a length of 100000 and a piece of 65536,
  // the second round sends the remaining 34464.
  for (std::uint64_t left = length.value_or(UINT64_MAX); left > 0;) {
    const std::size_t size = std::min<std::uint64_t>(left, piece.size());
    TRY(request.send(std::string_view(piece).substr(0, size)));
    left -= size;
  }
  return {};
}

static Result<void> deliver(PendingRequest& request, ServerReply reply) {
  if (reply.delivery == Delivery::Stall || reply.delivery == Delivery::Drop) return {};
  if (reply.delivery == Delivery::Streamed) return stream(request, reply);
  if (reply.delivery != Delivery::WithoutLength && !find_header(reply.headers, "Content-Length")) {
    reply.headers.emplace_back("Content-Length", std::to_string(reply.body.size()));
  }
  if (reply.delivery == Delivery::CutShort || reply.delivery == Delivery::StallInBody) {
    // Comes after the length was announced: a body of 5 bytes promises 5 and sends 2.
    reply.body.resize(reply.body.size() / 2);
  }
  TRY(request.send_head(reply.status, reply.headers));
  return request.send(reply.body);
}

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)),
      listener_(must(LoopbackListener::open(256 * 1024 * 1024))),
      thread_([this] { serve(); }) {}

LoopbackServer::~LoopbackServer() {
  // The loop looks at the signal between waits of 10 ms, so an idle server joins quickly.
  stopping_.raise();
  thread_.join();
}

std::string LoopbackServer::origin() const {
  return fmt::format("http://127.0.0.1:{}", listener_.port());
}

std::vector<IncomingRequest> LoopbackServer::requests() const {
  const std::lock_guard held(mutex_);
  return requests_;
}

void LoopbackServer::serve() {
  std::vector<PendingRequest> stalled;
  while (!stopping_.raised()) {
    auto request = must(listener_.next_request(std::chrono::milliseconds(10)));
    if (!request) continue;
    ServerReply reply = reply_to(*request);
    const bool stalls = reply.delivery == Delivery::Stall || reply.delivery == Delivery::StallInBody;
    ignore(deliver(*request, std::move(reply)));
    // Keeps the connection open until the server stops; other requests end with this round.
    if (stalls) stalled.push_back(std::move(*request));
  }
}

ServerReply LoopbackServer::reply_to(const IncomingRequest& request) {
  {
    const std::lock_guard held(mutex_);
    requests_.push_back(request);
  }
  ServerReply reply;
  const auto handled = contain_exceptions([&] { reply = handler_(request); });
  return handled ? reply : ServerReply{500, handled.error()};
}

}  // namespace orvane
