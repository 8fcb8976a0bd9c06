/*
 * Fetches a seven-day forecast as JSON and turns it into a WeatherData ready for display, with
 * rounded numbers and texts. The reply passes through read_report, which regroups the daily lists
 * into one object for each day and reads these with read_day; fetch_weather then adds what the
 * query and the clock know. fetch_weather_or_cached wraps this with a copy in the database's
 * key-value store. Apart from the current temperature, a missing value gets a default instead of
 * failing the report.
 */
#include "feeds/weather.h"

#include <utility>

#include "base/addresses.h"
#include "base/text.h"
#include "base/unicode.h"
#include "db/database.h"
#include "feeds/feed_client.h"
#include "feeds/rounding.h"
#include "json/json.h"

namespace orvane {
namespace {

// Stand in for a sunrise or sunset that the reply does not give, both for single days and for the
// report as a whole.
constexpr std::string_view usual_sunrise = "06:00";
constexpr std::string_view usual_sunset = "18:00";

// A number outside the 32-bit range becomes 0, as a missing one does, instead of wrapping to an
// unrelated value.
std::int32_t integer_or_zero(const json::Value& object, std::string_view key) {
  const auto number = json::integer_member(object, key).value_or(0);
  return std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0;
}

// Takes what follows the 'T', so "2024-05-01T05:32" gives "05:32". A text without a 'T' gives the
// fallback.
std::string time_of_day(const json::Value& day, std::string_view key, std::string_view fallback) {
  const std::string moment = json::text_member(day, key).value_or("");
  const auto parts = split(moment, 'T');
  return std::string(parts.size() > 1 ? parts[1] : fallback);
}

// Vietnamese weekdays count from Sunday as the first, so ISO Monday (1) becomes "T2", Saturday (6)
// becomes "T7", and Sunday (7) has its own name, "CN". A date that cannot be read gives an empty
// text.
std::string weekday_of(std::string_view text) {
  const auto date = Date::parse(text);
  if (!date) return "";
  return date->iso_weekday() == 7 ? "CN" : fmt::format("T{}", date->iso_weekday() + 1);
}

// The service sends one list for each quantity; this takes one day's values out of all of them.
json::Value values_of_day(const json::Value& daily, std::size_t index) {
  auto day = json::Value::object();
  for (const char* key : {"time", "weather_code", "temperature_2m_max", "temperature_2m_min",
                          "precipitation_probability_max", "sunrise", "sunset"}) {
    // A list that is shorter than the others leaves its key out of the day, and read_day then
    // falls back to the default for that value.
    if (const auto& list = json::array_member(daily, key); index < list.size()) day[key] = list[index];
  }
  return day;
}

WeatherForecastDay read_day(const json::Value& day) {
  const std::string date = json::text_member(day, "time").value_or("");
  const std::int32_t code = integer_or_zero(day, "weather_code");
  return {.date = date,
          .weekday = weekday_of(date),
          .weather_code = code,
          .description = std::string(weather_code_text(code)),
          .temp_max = std::round(json::number_member(day, "temperature_2m_max").value_or(0)),
          .temp_min = std::round(json::number_member(day, "temperature_2m_min").value_or(0)),
          .precip_prob = integer_or_zero(day, "precipitation_probability_max"),
          .sunrise = time_of_day(day, "sunrise", usual_sunrise),
          .sunset = time_of_day(day, "sunset", usual_sunset)};
}

Result<WeatherData> read_report(const json::Value& reply) {
  // An error reply is looked for first, so that the service's own reason reaches the user and not
  // the message about incomplete data below.
  if (json::bool_member(reply, "error") == true) {
    return fail(json::text_member(reply, "reason").value_or("Không lấy được dữ liệu thời tiết."));
  }
  const json::Value& current = json::member(reply, "current");
  // The one value that a report cannot do without. It also stands in for the felt temperature, and
  // for the high and low when there are no days.
  const auto temperature = json::number_member(current, "temperature_2m");
  if (!temperature) return fail("Dữ liệu thời tiết trả về không đầy đủ.");

  WeatherData report{
      .current_temp = std::round(*temperature),
      .feels_like = std::round(json::number_member(current, "apparent_temperature").value_or(*temperature)),
      .humidity = integer_or_zero(current, "relative_humidity_2m"),
      .wind_speed = to_tenths(json::number_member(current, "wind_speed_10m").value_or(0)),
      .weather_code = integer_or_zero(current, "weather_code"),
      .is_day = json::integer_member(current, "is_day").value_or(1) == 1};
  report.description = weather_code_text(report.weather_code);

  const json::Value& daily = json::member(reply, "daily");
  // The "time" list decides how many days there are; longer lists are cut to it.
  for (std::size_t i = 0; i < json::array_member(daily, "time").size(); ++i) {
    report.daily.push_back(read_day(values_of_day(daily, i)));
  }
  // The first day is taken as today. The pointer looks into report.daily, so nothing may be added
  // to that vector while it is in use.
  const WeatherForecastDay* today = report.daily.empty() ? nullptr : &report.daily.front();
  report.high = today ? today->temp_max : report.current_temp;
  report.low = today ? today->temp_min : report.current_temp;
  report.sunrise = today ? today->sunrise : usual_sunrise;
  report.sunset = today ? today->sunset : usual_sunset;
  return report;
}

}  // namespace

Result<WeatherData> fetch_weather(HttpTransport& http, const Clock& clock, const WeatherQuery& query) {
  // Written as what must hold, so that a NaN, which fails both comparisons, is refused too.
  const bool is_on_earth = std::abs(query.latitude) <= 90 && std::abs(query.longitude) <= 180;
  if (!is_on_earth) return fail("Tọa độ địa điểm thời tiết không hợp lệ.");
  const bool in_fahrenheit = query.unit == "F" || query.unit == "f";
  const auto url = fmt::format(
      "{}/v1/forecast?latitude={:.4f}&longitude={:.4f}"
      "&current=temperature_2m,relative_humidity_2m,apparent_temperature,is_day,weather_code,wind_speed_10m"
      "&daily=weather_code,temperature_2m_max,temperature_2m_min,sunrise,sunset,precipitation_probability_max"
      "&temperature_unit={}&timezone=auto&forecast_days=7",
      addresses::weather_forecast, query.latitude, query.longitude, in_fahrenheit ? "fahrenheit" : "celsius");
  const auto reply = TRY(fetch_json(http, feed_request(url),
                                    {.connection = "Lỗi kết nối thời tiết: {}",
                                     .status = "Máy chủ thời tiết phản hồi lỗi HTTP {}.",
                                     .body = "Lỗi đọc dữ liệu thời tiết: {}"}));

  WeatherData report = TRY(read_report(reply));
  report.location_name = query.location_name;
  report.latitude = query.latitude;
  report.longitude = query.longitude;
  report.unit = in_fahrenheit ? "F" : "C";
  // The time of the fetch by the local clock, not a time from the reply. It is stored with the
  // report, so a cached answer still shows its age.
  report.updated_at = clock.local_now().format("%H:%M %d/%m");
  return report;
}

Result<WeatherData> fetch_weather_or_cached(HttpTransport& http, const Clock& clock, Database& db,
                                            const WeatherQuery& query) {
  // Two decimals are coarser than the four in the request, so tiny moves of a place share one
  // entry. "Huế" at 16.4637, 107.5909 in "c" gives "weather_cache_Huế_16.46_107.59_C".
  const auto key = fmt::format("weather_cache_{}_{:.2f}_{:.2f}_{}", trim(query.location_name), query.latitude,
                               query.longitude, to_upper(trim(query.unit)));
  auto fresh = fetch_weather(http, clock, query);
  if (fresh) {
    // A report that could not be stored is still a good answer, so the failure is dropped.
    ignore(db.kv_set(key, json::to_text(*fresh)));
    return fresh;
  }
  // A failed read and a missing key both end up as empty text here. When the stored text does not
  // parse, the caller gets the error of the fetch, not one about the cache.
  auto cached = json::from_text<WeatherData>(db.kv_get(key).value_or(std::nullopt).value_or(""));
  return cached ? cached : fresh;
}

}  // namespace orvane
