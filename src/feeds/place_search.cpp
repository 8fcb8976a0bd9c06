/*
 * Looks up places by name through the public search service and converts the JSON reply into a
 * list. A request that fails is passed on as an error, while a blank query succeeds with an empty
 * list and sends nothing.
 */
#include "feeds/place_search.h"

#include "base/addresses.h"
#include "base/text.h"
#include "base/url.h"
#include "feeds/feed_client.h"

namespace orvane {

Result<std::vector<GeoPlace>> search_weather_places(HttpTransport& http, std::string_view query) {
  std::vector<GeoPlace> places;
  if (is_blank(query)) return places;

  // The body's wording stays at its default, so a reply that is not valid JSON is reported in the
  // reader's own text.
  constexpr std::string_view failed = "Lỗi tìm kiếm địa điểm: {}";
  const auto url = fmt::format("{}/v1/search?name={}&count=10&language=vi&format=json", addresses::place_search,
                               form_encode(trim(query)));
  const auto reply = TRY(fetch_json(http, feed_request(url), {.connection = failed, .status = failed}));
  for (const json::Value& place : json::array_member(reply, "results")) {
    // A missing member becomes empty text or 0, and the place is still listed.
    places.push_back({.name = json::text_member(place, "name").value_or(""),
                      .admin1 = json::text_member(place, "admin1").value_or(""),
                      .country = json::text_member(place, "country").value_or(""),
                      .latitude = json::number_member(place, "latitude").value_or(0),
                      .longitude = json::number_member(place, "longitude").value_or(0)});
  }
  return places;
}

}  // namespace orvane
