#pragma once

#include <map>

#include "json/value.h"
#include "support/loopback_server.h"

namespace orvane::stand_in {

// A request, taken apart.
struct Call : IncomingRequest {
  explicit Call(const IncomingRequest& request);

  // `pattern` is like "GET /lists/*/tasks"; what the stars stood for is then in `ids`, decoded.
  bool is(std::string_view pattern);
  // From the query or from a form body; empty when absent.
  std::string operator[](const std::string& name) const;
  json::Value json() const;

  std::vector<std::string> ids;

 private:
  std::map<std::string, std::string> fields_;
};

ServerReply reply_with(const json::Value& body, int status = 200);
ServerReply api_error(int status, std::string_view message);

// The page of `items` that the call asks for. Google may always give fewer than asked, so pages hold `page_size`.
json::Value page_of(const std::vector<json::Value>& items, const Call& call, std::size_t page_size);

}  // namespace orvane::stand_in
