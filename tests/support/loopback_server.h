#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/stop_signal.h"
#include "platform/loopback_listener.h"

namespace orvane {

struct ServerReply {
  enum class Delivery {
    Whole,
    WithoutLength,  // whole, but only the closing connection marks the end
    CutShort,       // announces all of the body, sends half and closes
    StallInBody,    // announces all of the body, sends half and stays silent
    Stall,          // never answers
    Drop,           // closes without a word
    // The body again and again, until the client hangs up or the Content-Length of the headers is reached; in
    // chunks when the headers say so.
    Streamed,
  };

  int status = 200;
  std::string body;
  HttpHeaders headers;
  Delivery delivery = Delivery::Whole;

  static ServerReply json(std::string text, int status = 200) {
    return {status, std::move(text), {{"Content-Type", "application/json"}}};
  }
  // One that goes on until the client hangs up: in chunks, or ended only by a closing connection.
  static ServerReply endless(bool chunked) {
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (chunked) headers.emplace_back("Transfer-Encoding", "chunked");
    return {200, std::string(64 * 1024, ' '), std::move(headers), Delivery::Streamed};
  }
  static ServerReply of_length(std::uint64_t length) {
    return {200, std::string(64 * 1024, ' '), {{"Content-Length", std::to_string(length)}}, Delivery::Streamed};
  }
  static ServerReply redirect(std::string location, int status = 302) {
    return {status, "", {{"Location", std::move(location)}}};
  }
};

// A real HTTP server on 127.0.0.1. The handler runs on the server's thread, for one request at a time; a stalled
// reply does not hold up the next. A handler that throws answers 500.
class LoopbackServer {
 public:
  using Handler = std::function<ServerReply(const IncomingRequest&)>;
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // "http://127.0.0.1:PORT"
  std::string origin() const;
  // All that came so far, oldest first.
  std::vector<IncomingRequest> requests() const;

 private:
  void serve();
  ServerReply reply_to(const IncomingRequest& request);

  Handler handler_;
  LoopbackListener listener_;
  mutable std::mutex mutex_;
  std::vector<IncomingRequest> requests_;
  StopSignal stopping_;
  std::thread thread_;
};

}  // namespace orvane
