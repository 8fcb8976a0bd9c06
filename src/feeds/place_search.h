/*
 * Declares a place found by name, its JSON form and the search that returns such places.
 */
#pragma once

#include <string>
#include <vector>

#include "json/record.h"
#include "platform/http.h"

namespace orvane {

// The defaults matter to callers: empty text means that the reply lacked the member.
struct GeoPlace {
  std::string name;
  // The province or state.
  std::string admin1;
  std::string country;
  // 0 is also what a place without coordinates gets, so it cannot be told from a real 0.
  double latitude = 0;
  double longitude = 0;
};

// clang-format off
template <>
inline constexpr auto json::form<GeoPlace> = json::record("GeoPlace",
    json::field<&GeoPlace::name>("name"),
    json::field<&GeoPlace::admin1>("admin1"),
    json::field<&GeoPlace::country>("country"),
    json::field<&GeoPlace::latitude>("latitude"),
    json::field<&GeoPlace::longitude>("longitude"));
// clang-format on

Result<std::vector<GeoPlace>> search_weather_places(HttpTransport& http, std::string_view query);

}  // namespace orvane
