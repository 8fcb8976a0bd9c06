#pragma once

#include <cstdint>
#include <string>

#include "sync_google/oauth.h"

// The sign-in broker: a web service of the maker that holds an OAuth client, so that users need none of their own.
namespace orvane {

struct GoogleProfile {
  std::string email;
  std::string display_name;
};

struct BrokerGrant {
  GoogleProfile profile;
  TokenGrant tokens;
};

std::string broker_host();
// Where the browser goes. Asks the broker whether it can lead straight on to Google.
std::string broker_login_address(const GoogleServices& services, std::uint16_t port, const std::string& state);
Result<BrokerGrant> exchange_bridge_code(const GoogleServices& services, const std::string& bridge_code);
Result<TokenGrant> refresh_through_broker(const GoogleServices& services, const std::string& refresh_token);

}  // namespace orvane
