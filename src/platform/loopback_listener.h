#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"

namespace orvane {

struct IncomingRequest {
  std::string method;
  // The path and the query, as sent.
  std::string target;
  HttpHeaders headers;
  std::string body;

  std::string path() const { return target.substr(0, target.find('?')); }
  std::string query() const { return target.substr(std::min(target.size(), path().size() + 1)); }
  std::optional<std::string> header(std::string_view name) const { return find_header(headers, name); }
};

// A request that waits for its answer. The connection closes with the object.
class PendingRequest : public IncomingRequest {
 public:
  struct Connection;
  PendingRequest(IncomingRequest request, std::shared_ptr<Connection> connection)
      : IncomingRequest(std::move(request)), connection_(std::move(connection)) {}

  // Adds Content-Length after the given headers.
  Result<void> respond(const HttpResponse& response);
  // For an answer in pieces, which ends when the connection closes unless the headers give a length.
  Result<void> send_head(int status, const HttpHeaders& response_headers);
  Result<void> send(std::string_view bytes);

 private:
  std::shared_ptr<Connection> connection_;
};

// A small HTTP/1.1 server on 127.0.0.1, at a port that the system picks. It works only inside next_request, on the
// caller's thread. Connections that stay silent or send rubbish are dropped and hold nobody up.
class LoopbackListener {
 public:
  static Result<LoopbackListener> open(std::uint64_t largest_body = 64 * 1024);

  std::uint16_t port() const;
  // Nothing when no whole request came in that time.
  Result<std::optional<PendingRequest>> next_request(std::chrono::milliseconds longest_wait);

 private:
  struct State;
  explicit LoopbackListener(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace orvane
