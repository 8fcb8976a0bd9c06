#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/http.h"

// What guards every value of a catalogue on its way to the disk or the network.
namespace orvane {

// Both answer the trimmed text.
Result<std::string> validate_wallpaper_id(std::string_view id);
Result<std::string> validate_wallpaper_url(std::string_view url);

// A GET of an address that has been checked. Follows at most three redirects, each to an allowed host.
Result<void> wallpaper_http_get(HttpTransport& http, const std::string& url, std::chrono::seconds timeout,
                                const HttpSink& sink, std::optional<std::uint64_t> largest_body = std::nullopt);

}  // namespace orvane
