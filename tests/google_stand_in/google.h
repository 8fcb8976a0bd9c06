#pragma once

#include "google_stand_in/authority.h"
#include "support/rerouted_transport.h"

namespace orvane::stand_in {

// What befalls one request.
struct Fate {
  // Answered with this status instead of being carried out.
  int status = 0;
  // Closes without a word, whether it was carried out or not.
  bool loses_reply = false;
  std::string body;
};

inline const Fate reply_lost{.loses_reply = true};
inline const Fate request_lost{.status = 500, .loses_reply = true};

// Google's services and the sign-in broker on one loopback server, written from Google's documentation and never
// compared with the real ones. It has no lock: touch it between requests, or from a hook.
class Google {
 public:
  // Runs on the server's thread while the client waits, before the request is carried out.
  using Hook = std::function<Fate(const IncomingRequest&)>;

  explicit Google(const Clock& clock);

  std::string origin() const { return server_.origin(); }
  void serve(ReroutedTransport& transport) const;

  // For the next request whose "METHOD target" contains `text`, after letting `skipped` such requests pass.
  void on_next(std::string text, std::function<Fate()> happening, int skipped = 0);
  void on_next(std::string text, Fate fate, int skipped = 0);
  // Those since the last call whose "METHOD target" contains `text`.
  std::vector<IncomingRequest> take_requests(std::string_view text = "");

  Account an;
  Account binh;
  Authority authority;
  Hook on_every_request;

 private:
  struct Trap {
    std::string text;
    std::function<Fate()> happening;
    int skipped;
  };

  Fate fate_of(const IncomingRequest& request);
  ServerReply carry_out(Call call);
  ServerReply answer(const IncomingRequest& request);

  std::vector<Trap> traps_;
  std::size_t requests_taken_ = 0;
  LoopbackServer server_;
};

}  // namespace orvane::stand_in
