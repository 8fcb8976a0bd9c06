#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace orvane {

// An absolute URL as a browser reads it, so that a check sees the host that a browser or a server would.
// The parts are normalised and stay percent-encoded.
struct Url {
  std::string scheme;
  std::string user;
  std::string password;
  // Absent in "mailto:a@b" and the like.
  std::optional<std::string> host;
  // Absent when it is the scheme's usual one.
  std::optional<std::uint16_t> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  static Result<Url> parse(std::string_view text);
  // Where a link or a redirect found at this address leads.
  Result<Url> resolve(std::string_view reference) const;

  bool has_credentials() const { return !user.empty() || !password.empty(); }
  // "scheme://host" or "scheme://host:port".
  std::string origin() const;
  // The path and the query, as in a request line.
  std::string target() const;
  std::string text() const;
};

// Every byte but ASCII letters, digits and those of `kept` becomes "%XX".
std::string percent_encode(std::string_view bytes, std::string_view kept = "-._~");
// A "%" without two hexadecimal digits stays. The result may be any bytes.
std::string percent_decode(std::string_view text);

// As above, with "+" for a blank. Only "-", "." and "_" are kept, and decoding gives valid UTF-8.
std::string form_encode(std::string_view text);
std::string form_decode(std::string_view text);

// "name=value&..." for a request body or a query. Reading skips a piece without "=".
using FormFields = std::vector<std::pair<std::string, std::string>>;
std::string form_text(const FormFields& fields);
FormFields parse_form(std::string_view text);

}  // namespace orvane
