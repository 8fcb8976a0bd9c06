/*
 * Takes every request through one path: `answer` locks, `fate_of` decides what the test wants to
 * happen, and `carry_out` does the real work unless the fate has a status. Sign-in calls go to the
 * authority, and all others need a token whose grant names the account that answers.
 */
#include "google_stand_in/google.h"

#include "base/addresses.h"
#include "base/text.h"

namespace orvane::stand_in {
namespace {

bool matches(const IncomingRequest& request, std::string_view text) {
  return contains(request.method + " " + request.target, text);
}

}  // namespace

// Members are built in the order of their declaration, so `server_`, the last, finds all that
// `answer` uses in place, and it is the first to be destroyed.
Google::Google(const Clock& clock)
    : an(clock, lock_, "an.nguyen@example.com", "Nguyễn Văn An"),
      binh(clock, lock_, "binh.tran@example.com", "Trần Thị Bình"),
      authority(clock),
      server_([this](const IncomingRequest& request) { return answer(request); }) {
  held()->authority.person = &an;  // the server runs already
}

void Google::serve(ReroutedTransport& transport) const {
  using namespace addresses;
  for (const std::string_view host : {google_accounts, google_oauth, google_apis, google_tasks, sign_in_broker}) {
    transport.reroute(std::string(host), origin());
  }
}

void Google::on_next(std::string text, std::function<Fate()> happening, int skipped) {
  const std::lock_guard held(lock_);
  traps_.push_back({std::move(text), std::move(happening), skipped});
}

void Google::on_next(std::string text, Fate fate, int skipped) {
  on_next(
      std::move(text), [fate] { return fate; }, skipped);
}

std::vector<IncomingRequest> Google::take_requests(std::string_view text) {
  auto requests = server_.requests();
  // Marks all requests so far as taken, including those that `text` filters out below; a later
  // call will not return them.
  const std::size_t seen = std::exchange(requests_taken_, requests.size());
  requests.erase(requests.begin(), requests.begin() + seen);
  std::erase_if(requests, [&](const IncomingRequest& request) { return !matches(request, text); });
  return requests;
}

Fate Google::fate_of(const IncomingRequest& request) {
  for (auto trap = traps_.begin(); trap != traps_.end(); ++trap) {
    // Only matching requests count down. With `skipped` at 1, the first match lowers it to 0 and
    // passes, and the second springs the trap.
    if (!matches(request, trap->text) || trap->skipped-- > 0) continue;
    // Moved out and erased before it runs, because it may call `on_next`, which can reallocate
    // `traps_` and invalidate `trap`.
    const auto happening = std::move(trap->happening);
    traps_.erase(trap);
    return happening();
  }
  return on_every_request ? on_every_request(request) : Fate();
}

ServerReply Google::carry_out(Call call) {
  // Comes before the token check, since signing in is how a client gets a token.
  if (auto reply = authority.answer(call)) return *reply;
  const Authority::Grant* grant = authority.grant_of(call);
  if (!grant) return api_error(401, "Invalid Credentials");
  for (const std::string service : {"calendar", "tasks", "drive"}) {
    // Matches "/upload/drive/v3/files" as well as "/drive/v3/files". A path of no service, such as
    // the user info, needs only a valid token.
    const bool needed = contains(call.path(), "/" + service + "/v");
    if (needed && !contains(grant->scope, "/auth/" + service)) return api_error(403, "Insufficient scopes.");
  }
  return grant->account->answer(call);
}

ServerReply Google::answer(const IncomingRequest& request) {
  const std::lock_guard held(lock_);
  const Fate fate = fate_of(request);
  // Without a status the request takes full effect even if its reply is then lost or replaced,
  // which is what separates `reply_lost` from `request_lost`.
  ServerReply reply = fate.status ? api_error(fate.status, "Chosen by the test.") : carry_out(Call(request));
  if (!fate.body.empty()) reply.body = fate.body;
  if (fate.loses_reply) reply.delivery = ServerReply::Delivery::Drop;
  return fate.reply.value_or(reply);
}

}  // namespace orvane::stand_in
