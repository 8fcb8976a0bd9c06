#pragma once

#include <map>

#include "platform/http.h"

namespace orvane {

// The real HTTP client, pointed at loopback servers. Origins are swapped only here, so every address check sees the
// real address. An origin that is not rerouted fails at once.
class ReroutedTransport final : public HttpTransport {
 public:
  // For instance from "https://api.open-meteo.com" to "http://127.0.0.1:4000".
  void reroute(const std::string& origin, const std::string& stand_in) { routes_[origin] = stand_in; }

  Result<void> exchange(const HttpRequest& request, const HttpSink& sink) override {
    const auto origin = request.url.substr(0, request.url.find_first_of("/?#", request.url.find("//") + 2));
    const auto route = routes_.find(origin);
    if (route == routes_.end()) return fail("could not resolve host: {}", origin);
    HttpRequest rerouted = request;
    rerouted.url.replace(0, origin.size(), route->second);
    return real_->exchange(rerouted, sink);
  }

 private:
  std::map<std::string, std::string> routes_;
  std::unique_ptr<HttpTransport> real_ = make_system_http_transport();
};

}  // namespace orvane
