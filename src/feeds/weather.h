/*
 * Holds the weather report, the query that asks for it and the JSON forms of the report.
 * WeatherData is both the answer to the caller and the text kept in the database, so its fields
 * and their JSON keys also decide what a later run can read back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/clock.h"
#include "json/record.h"
#include "platform/http.h"

namespace orvane {

// Used by reference alone, so a declaration is enough here.
class Database;

// One day of the forecast. Temperatures are whole degrees in the unit of the report that holds the
// day.
struct WeatherForecastDay {
  // The service's own text for the day, or empty when it sent none.
  std::string date;
  // "T2" to "T7" for Monday to Saturday, "CN" for Sunday, and empty when the date cannot be read.
  std::string weekday;
  // 0 also when the service sent no code, which then reads as a clear sky.
  std::int32_t weather_code = 0;
  std::string description;
  double temp_max = 0;
  double temp_min = 0;
  std::int32_t precip_prob = 0;
  // Time of day as text, such as "05:32"; a usual time stands in when it is unknown.
  std::string sunrise;
  std::string sunset;
};

struct WeatherData {
  std::string location_name;
  double latitude = 0;
  double longitude = 0;
  // Normalised to "F" or "C", whatever text the query held.
  std::string unit;
  double current_temp = 0;
  double feels_like = 0;
  std::int32_t humidity = 0;
  // Rounded to tenths, unlike the temperatures, which are whole.
  double wind_speed = 0;
  std::int32_t weather_code = 0;
  std::string description;
  bool is_day = true;
  // The high and low of the first forecast day, or the current temperature for both when there are
  // no days.
  double high = 0;
  double low = 0;
  std::string sunrise;
  std::string sunset;
  // Hour, minute, day and month of the fetch, without a year.
  std::string updated_at;
  // Today comes first; may be empty.
  std::vector<WeatherForecastDay> daily;
};

// clang-format off
template <>
inline constexpr auto json::form<WeatherForecastDay> = json::record("WeatherForecastDay",
    json::field<&WeatherForecastDay::date>("date"),
    json::field<&WeatherForecastDay::weekday>("weekday"),
    json::field<&WeatherForecastDay::weather_code>("weather_code"),
    json::field<&WeatherForecastDay::description>("description"),
    json::field<&WeatherForecastDay::temp_max>("temp_max"),
    json::field<&WeatherForecastDay::temp_min>("temp_min"),
    json::field<&WeatherForecastDay::precip_prob>("precip_prob"),
    json::field<&WeatherForecastDay::sunrise>("sunrise"),
    json::field<&WeatherForecastDay::sunset>("sunset"));

// Cached reports are written and read through this form, so a renamed key also concerns the
// reports that are already stored.
template <>
inline constexpr auto json::form<WeatherData> = json::record("WeatherData",
    json::field<&WeatherData::location_name>("location_name"),
    json::field<&WeatherData::latitude>("latitude"),
    json::field<&WeatherData::longitude>("longitude"),
    json::field<&WeatherData::unit>("unit"),
    json::field<&WeatherData::current_temp>("current_temp"),
    json::field<&WeatherData::feels_like>("feels_like"),
    json::field<&WeatherData::humidity>("humidity"),
    json::field<&WeatherData::wind_speed>("wind_speed"),
    json::field<&WeatherData::weather_code>("weather_code"),
    json::field<&WeatherData::description>("description"),
    json::field<&WeatherData::is_day>("is_day"),
    json::field<&WeatherData::high>("high"),
    json::field<&WeatherData::low>("low"),
    json::field<&WeatherData::sunrise>("sunrise"),
    json::field<&WeatherData::sunset>("sunset"),
    json::field<&WeatherData::updated_at>("updated_at"),
    json::field<&WeatherData::daily>("daily"));
// clang-format on

struct WeatherQuery {
  // A label for the report and a part of the cache key; it is not sent to the service, which goes
  // by the coordinates.
  std::string location_name;
  // From -90 to 90, and the longitude from -180 to 180; fetch_weather fails on anything else
  // before it sends a request.
  double latitude = 0;
  double longitude = 0;
  // "F" or "f" for Fahrenheit; anything else is Celsius.
  std::string unit;
};

Result<WeatherData> fetch_weather(HttpTransport& http, const Clock& clock, const WeatherQuery& query);
// Keeps each good report, and answers the last one of that place and unit when the fetch fails.
Result<WeatherData> fetch_weather_or_cached(HttpTransport& http, const Clock& clock, Database& db,
                                            const WeatherQuery& query);

// Of a WMO weather code.
std::string_view weather_code_text(std::int32_t code);

}  // namespace orvane
