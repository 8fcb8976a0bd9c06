#pragma once

#include "google_stand_in/authority.h"
#include "support/loopback_server.h"
#include "support/rerouted_transport.h"

namespace orvane::stand_in {

// What befalls one request.
struct Fate {
  // Answered with this status instead of being carried out.
  int status = 0;
  // Closes without a word, whether it was carried out or not.
  bool loses_reply = false;
  std::string body;
  // Answered so, whether it was carried out or not.
  std::optional<ServerReply> reply;
};

inline const Fate reply_lost{.loses_reply = true};
inline const Fate request_lost{.status = 500, .loses_reply = true};

// Google's services and the sign-in broker on one loopback server, written from Google's documentation and never
// compared with the real ones. It has one lock, which the server holds while it answers a request, hooks included.
class Google {
  // First, as the accounts share it.
  std::recursive_mutex lock_;

 public:
  // Runs on the server's thread while the client waits, before the request is carried out.
  using Hook = std::function<Fate(const IncomingRequest&)>;

  // The stand-in to itself while this lives. A test reaches the accounts, the authority and `on_every_request`
  // through it, and shares its own state with a hook under it; a calendar's operations and `on_next` take the lock
  // themselves. Never keep one across a request, which would wait for it.
  class Held {
   public:
    Google* operator->() const { return google_; }

   private:
    friend Google;
    explicit Held(Google& google) : google_(&google), held_(google.lock_) {}
    Google* google_;
    std::unique_lock<std::recursive_mutex> held_;
  };

  explicit Google(const Clock& clock);
  Held held() { return Held(*this); }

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
