/*
 * Gives the handlers a request they can match against path patterns and read by field name or as
 * JSON, and builds their JSON replies, errors and pages. The constructor reads the fields once,
 * whereas `is` rewrites `ids` at every try, so ids must be used before the next match.
 */
#include "google_stand_in/call.h"

#include "base/text.h"
#include "base/url.h"
#include "json/json.h"

namespace orvane::stand_in {

Call::Call(const IncomingRequest& request) : IncomingRequest(request) {
  const bool has_form = header("Content-Type") == "application/x-www-form-urlencoded";
  // A form body replaces the query instead of adding to it, and the last of several equal names
  // wins.
  for (const auto& [name, value] : parse_form(has_form ? body : query())) fields_[name] = value;
}

bool Call::is(std::string_view pattern) {
  const std::string line = method + " " + path();
  // The method stays in the first piece, as in "GET ", so it is compared along with the path.
  const auto wanted = split(pattern, '/');
  const auto given = split(line, '/');
  ids.clear();
  if (wanted.size() != given.size()) return false;
  for (std::size_t at = 0; at < wanted.size(); ++at) {
    if (wanted[at] == "*") {
      // Decoded only after splitting, so an encoded slash stays inside its id.
      ids.push_back(percent_decode(given[at]));
    } else if (wanted[at] != given[at]) {
      return false;
    }
  }
  return true;
}

std::string Call::operator[](const std::string& name) const {
  const auto field = fields_.find(name);
  return field == fields_.end() ? "" : field->second;
}

json::Value Call::json() const {
  const bool is_json = header("Content-Type").value_or("").starts_with("application/json");
  // A body of another type, or one that does not parse, gives an empty object, so callers can look
  // for members without checking first.
  return json::parse(is_json ? body : "").value_or(json::Value::object());
}

ServerReply reply_with(const json::Value& body, int status) {
  return ServerReply::json(json::to_text(body), status);
}

ServerReply api_error(int status, std::string_view message) {
  const json::Value detail{{"domain", "global"}, {"reason", "failed"}, {"message", message}};
  return reply_with({{"error", {{"errors", json::Value::array({detail})}, {"code", status}, {"message", message}}}},
                    status);
}

json::Value page_of(const std::vector<json::Value>& items, const Call& call, std::size_t page_size) {
  // With characters that must be encoded on the way back.
  const std::string prefix = "page+/=";
  const std::string token = call["pageToken"];
  // The token holds the offset of the next item: with 7 items and pages of 3, the tokens end in 3
  // and 6, and the last page has one item and no token.
  std::size_t next = token.empty() ? 0 : parse_number<std::size_t>(replace_all(token, prefix, "")).value();
  json::Value page = json::Value::object();
  for (const std::size_t end = next + page_size; next < std::min(end, items.size()); ++next) {
    // The member arises with the first item, so an empty page has no `items`.
    page["items"].push_back(items[next]);
  }
  if (next < items.size()) page["nextPageToken"] = prefix + std::to_string(next);
  return page;
}

}  // namespace orvane::stand_in
