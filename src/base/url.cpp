#include "base/url.h"

#include <algorithm>

#include "base/text.h"
#include "base/url_host.h"

// Follows the WHATWG URL Standard, which takes in much that RFC 3986 refuses.
namespace orvane {
namespace {

// What each part encodes besides control characters and all that is not ASCII.
constexpr std::string_view encoded_in_fragment = " \"<>`";
constexpr std::string_view encoded_in_query = " \"#<>";
constexpr std::string_view encoded_in_web_query = " \"#<>'";
constexpr std::string_view encoded_in_path = " \"#<>?`{}";
constexpr std::string_view encoded_in_credentials = " \"#<>?`{}/:;=@[\\]^|";

std::string encode(std::string_view text, std::string_view also = {}) {
  std::string encoded;
  for (const char& byte : text) {
    if (byte >= ' ' && byte <= '~' && also.find(byte) == also.npos) {
      encoded += byte;
    } else {
      encoded += percent_encode({&byte, 1});
    }
  }
  return encoded;
}

// Only the web's schemes have one. They also need a host, and read a backslash as a slash.
std::optional<std::uint16_t> usual_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

std::string without_ignored_characters(std::string_view text) {
  const auto is_padding = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && is_padding(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_padding(text.back())) text.remove_suffix(1);
  std::string kept(text);
  std::erase_if(kept, [](char byte) { return byte == '\t' || byte == '\n' || byte == '\r'; });
  return kept;
}

std::optional<std::string> take_scheme(std::string_view& text) {
  const auto parts = split_once(text, ':');
  const auto is_allowed = [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || contains("+-.", {&c, 1}); };
  if (!parts || !is_ascii_letter(text.front()) || !std::ranges::all_of(parts->first, is_allowed)) return std::nullopt;
  text = parts->second;
  return ascii_lower(parts->first);
}

// Cuts off the first separator and what follows it.
std::optional<std::string> take_tail(std::string_view& text, char separator, std::string_view encoded) {
  const auto parts = split_once(text, separator);
  if (!parts) return std::nullopt;
  text = parts->first;
  return encode(parts->second, encoded);
}

Result<void> read_authority(Url& url, std::string_view text) {
  const auto at = text.rfind('@');
  if (at != text.npos) {
    auto credentials = text.substr(0, at);
    url.password = take_tail(credentials, ':', encoded_in_credentials).value_or("");
    url.user = encode(credentials, encoded_in_credentials);
    text.remove_prefix(at + 1);
  }
  const auto colon = text.find(':', text.starts_with('[') ? text.find(']') : 0);
  const auto host = text.substr(0, colon);
  const bool is_web = usual_port(url.scheme).has_value();
  if (host.empty() && (is_web || colon != text.npos || at != text.npos)) return fail("empty host");
  url.host = TRY(normalize_host(host, is_web));

  if (colon == text.npos || colon + 1 == text.size()) return {};
  const auto port = parse_number<std::uint16_t>(text.substr(colon + 1));
  if (!port || !is_ascii_digit(text[colon + 1])) return fail("invalid port number");
  if (port != usual_port(url.scheme)) url.port = port;
  return {};
}

// Of a path that starts with a slash.
std::string normalize_path(std::string_view path) {
  std::vector<std::string> segments;
  bool ends_in_dots = false;
  for (const auto segment : split(path.substr(1), '/')) {
    const auto decoded = percent_decode(segment);
    ends_in_dots = decoded == "." || decoded == "..";
    if (!ends_in_dots) segments.push_back(encode(segment, encoded_in_path));
    if (decoded == ".." && !segments.empty()) segments.pop_back();
  }
  if (ends_in_dots) segments.emplace_back();
  return '/' + join(segments, "/");
}

// Of "//authority/path"; a web address may have any number of slashes in front.
Result<void> read_authority_and_path(Url& url, std::string_view text) {
  const bool is_web = usual_port(url.scheme).has_value();
  text.remove_prefix(is_web ? std::min(text.find_first_not_of('/'), text.size()) : 2);
  const auto slash = text.find('/');
  TRY(read_authority(url, text.substr(0, slash)));
  url.path = slash != text.npos ? normalize_path(text.substr(slash)) : is_web ? "/" : "";
  return {};
}

Result<Url> read_url(std::string_view input, const Url* base) {
  const std::string cleaned = without_ignored_characters(input);
  std::string_view text = cleaned;
  const auto scheme = take_scheme(text);
  if (!scheme && !(base && base->host)) return fail("relative URL without a base");

  Url url{.scheme = scheme ? *scheme : base->scheme};
  const bool is_web = usual_port(url.scheme).has_value();
  url.fragment = take_tail(text, '#', encoded_in_fragment);
  url.query = take_tail(text, '?', is_web ? encoded_in_web_query : encoded_in_query);
  const std::string rest = is_web ? replace_all(text, "\\", "/") : std::string(text);

  const bool is_relative = !scheme || (is_web && base && base->scheme == url.scheme);
  if (rest.starts_with("//") || (is_web && !is_relative)) {
    TRY(read_authority_and_path(url, rest));
  } else if (is_relative) {
    std::tie(url.user, url.password, url.host, url.port) = std::tie(base->user, base->password, base->host, base->port);
    const auto folder = base->path.empty() ? "/" : base->path.substr(0, base->path.rfind('/') + 1);
    url.path = rest.empty() ? base->path : normalize_path(rest.starts_with('/') ? rest : folder + rest);
    if (rest.empty() && !url.query) url.query = base->query;
  } else {
    url.path = rest.starts_with('/') ? normalize_path(rest) : encode(rest);
  }
  return url;
}

std::string host_and_port(const Url& url) {
  return url.host.value_or("") + (url.port ? fmt::format(":{}", *url.port) : "");
}

}  // namespace

Result<Url> Url::parse(std::string_view text) {
  return read_url(text, nullptr);
}

Result<Url> Url::resolve(std::string_view reference) const {
  return read_url(reference, this);
}

std::string Url::origin() const {
  return scheme + "://" + host_and_port(*this);
}

std::string Url::target() const {
  return query ? path + '?' + *query : path;
}

std::string Url::text() const {
  std::string text = scheme + ':';
  if (host) {
    text += "//";
    if (has_credentials()) text += user + (password.empty() ? "" : ':' + password) + '@';
    text += host_and_port(*this);
  } else if (path.starts_with("//")) {
    text += "/.";  // or the path would be read back as a host
  }
  return text + target() + (fragment ? '#' + *fragment : "");
}

}  // namespace orvane
