/*
 * Goes through a text word by word, strips the punctuation that often surrounds a link, and
 * returns the first word that begins with an http scheme and contains a known host.
 */
#include "recurrence/meeting_link.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"

namespace orvane {
namespace {

constexpr std::string_view meeting_hosts[] = {"meet.google.com", "zoom.us", "teams.microsoft.com", "webex.com",
                                              "zalo.me"};

// Moves `text` past the word it returns, so that repeated calls walk the whole text. Trailing
// white space gives an empty word.
std::string_view take_word(std::string_view& text) {
  text = trim_start(text);
  const char* const begin = text.data();
  for (std::string_view rest = text; !rest.empty() && !is_white_space(take_character(rest));) text = rest;
  return {begin, text.data()};
}

std::string_view trim_url_delimiters(std::string_view token) {
  constexpr std::string_view delimiters = "()[]<>,;\"'";
  // A token of delimiters alone finds npos, which has to be cut to the size before remove_prefix.
  token.remove_prefix(std::min(token.find_first_not_of(delimiters), token.size()));
  // For an empty token npos + 1 wraps to 0, which gives an empty view.
  return token.substr(0, token.find_last_not_of(delimiters) + 1);
}

bool is_meeting_link(std::string_view token) {
  if (!token.starts_with("https://") && !token.starts_with("http://")) return false;
  const std::string lower = ascii_lower(token);
  return std::ranges::any_of(meeting_hosts, [&](std::string_view host) { return contains(lower, host); });
}

}  // namespace

std::string find_meeting_url(std::string_view text) {
  while (!text.empty()) {
    const std::string_view token = trim_url_delimiters(take_word(text));
    if (is_meeting_link(token)) return std::string(token);
  }
  return {};
}

}  // namespace orvane
