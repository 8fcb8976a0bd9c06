/*
 * Decides from the parsed scheme and host whether a window may load an address; one that does not
 * parse is refused.
 */
#include "windows_mgr/navigation.h"

#include <algorithm>

#include "base/addresses.h"
#include "base/product.h"
#include "base/url.h"

namespace orvane {

bool is_app_navigation_allowed(const std::string& address) {
  const auto url = Url::parse(address);
  if (!url) return false;
  if (url->scheme == product::page_scheme) return true;
  const bool is_local = url->host == "localhost" || url->host == "127.0.0.1" ||
                        url->host == fmt::format("{}.localhost", product::page_scheme);
  return is_local && (url->scheme == "http" || url->scheme == "https");
}

bool is_keep_navigation_allowed(const std::string& address) {
  const auto url = Url::parse(address);
  if (!url || url->scheme != "https" || !url->host) return false;
  return std::ranges::any_of(addresses::keep_viewer_hosts, [&](std::string_view allowed) {
    // An entry with a leading dot matches as a suffix: ".example.com" admits "a.example.com" but
    // not "example.com". Without the dot, the whole host must be equal.
    return allowed.starts_with('.') ? url->host->ends_with(allowed) : *url->host == allowed;
  });
}

}  // namespace orvane
