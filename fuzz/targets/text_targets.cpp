/*
 * Checks promises of the JSON, address and vault code that hold for any input, mostly by a round
 * trip: what is written and read again must equal what went in. Input that a parser refuses ends
 * the check early, and a broken promise throws through require or must.
 */
#include "base/unicode.h"
#include "base/url.h"
#include "json/json.h"
#include "json/value.h"
#include "records/event.h"
#include "support/results.h"
#include "targets/targets.h"
#include "vault/vault.h"

namespace orvane {

void fuzz_json(std::string_view input) {
  const auto event = json::from_text<CalendarEvent>(input);
  if (event)
    require(must(json::from_text<CalendarEvent>(json::to_text(*event))) == *event, "a record is read as written");

  const auto value = json::parse(input);
  if (!value) return;
  require(is_valid_utf8(input), "only UTF-8 is accepted");
  for (const auto layout : {json::Layout::Compact, json::Layout::Indented}) {
    require(must(json::parse(json::to_text(*value, layout))) == *value, "a value is read as written");
  }
  // Only has to return without a crash or exception; a value that does not fit the record may be
  // refused.
  ignore(json::from_value<CalendarEvent>(*value));
}

// An address, and on a second line a reference that is found there.
void fuzz_url(std::string_view input) {
  require(percent_decode(percent_encode(input)) == input, "percent-encoding loses nothing");
  for (const auto& [name, value] : parse_form(input)) {
    require(is_valid_utf8(name) && is_valid_utf8(value), "a form is read as UTF-8");
  }

  // Without a newline, find gives npos and min turns it into the size, so the reference below is
  // empty rather than out of range.
  const auto line_end = std::min(input.find('\n'), input.size());
  const auto base = Url::parse(input.substr(0, line_end));
  if (!base) return;
  for (const auto& url : {base, base->resolve(input.substr(line_end))}) {
    if (!url) continue;
    // A check looks at the parts, and the request is made with the text.
    const Url again = must(Url::parse(url->text()));
    require(again.origin() == url->origin() && again.has_credentials() == url->has_credentials(),
            "the text of an address leads where its parts say");
  }
}

void fuzz_vault(std::string_view input) {
  const Penalty no_wait = [](std::chrono::milliseconds) {};
  // The input supplies its own password of 0 to 15 bytes: 35 bytes give the first 3, and 32 bytes
  // give an empty one.
  const std::string_view password = input.substr(0, input.size() % 16);
  require(!decrypt_vault_text(input, "never used to encrypt", no_wait), "a forged text stays shut");

  const auto opened = decrypt_vault_text(must(encrypt_vault_text(input, password)), password, no_wait);
  // Encrypting must succeed for any bytes, but opening must fail if they are not UTF-8, even with
  // the right password.
  require(is_valid_utf8(input) ? opened && *opened == input : !opened, "a text comes back as it went in");
}

}  // namespace orvane
