/*
 * Fetches a quote for each symbol, one request after another, and computes the change from the
 * previous close. A symbol whose request or reply is unusable becomes an offline entry, so one
 * failure does not stop the rest.
 */
#include "feeds/stock_quotes.h"

#include "base/addresses.h"
#include "base/text.h"
#include "base/unicode.h"
#include "base/url.h"
#include "feeds/feed_client.h"
#include "feeds/rounding.h"

namespace orvane {

// Empty when the request fails or the reply has no result or no price; the caller does not learn
// which.
static std::optional<StockQuote> fetch_quote(HttpTransport& http, const std::string& symbol, const std::string& time) {
  const auto url = fmt::format("{}/v8/finance/chart/{}?interval=1d&range=2d", addresses::stock_quotes,
                               percent_encode(symbol, "-._"));
  const auto reply = fetch_json(http, feed_request(url, std::chrono::seconds(6)), {});
  if (!reply) return std::nullopt;
  const auto& results = json::array_member(json::member(*reply, "chart"), "result");
  if (results.empty()) return std::nullopt;
  const json::Value& meta = json::member(results.front(), "meta");
  const auto price = json::number_member(meta, "regularMarketPrice");
  if (!price) return std::nullopt;

  // With no previous close at all the price stands in for it, which makes the change 0.
  const double close = json::number_member(meta, "chartPreviousClose")
                           .value_or(json::number_member(meta, "previousClose").value_or(*price));
  // The percentage comes from the unrounded figures: 110.5 after 104 gives 0.0625, then 625, then
  // 6.25. A close of 0 would divide by zero, so it gives 0.
  return StockQuote{
      .symbol = symbol,
      .name = json::text_member(meta, "shortName").value_or(json::text_member(meta, "symbol").value_or(symbol)),
      .price = to_hundredths(*price),
      .change = to_hundredths(*price - close),
      .change_percent = close > 0 ? std::round((*price - close) / close * 10000) / 100 : 0,
      .currency = json::text_member(meta, "currency").value_or("USD"),
      .updated_at = time};
}

std::vector<StockQuote> fetch_stock_quotes(HttpTransport& http, const Clock& clock,
                                           std::span<const std::string> symbols) {
  constexpr std::size_t most_symbols = 20;
  // Taken once, so all quotes of a call carry the same time.
  const std::string time = clock.local_now().format("%H:%M:%S");
  std::vector<StockQuote> quotes;
  // The limit counts entries before blank ones are skipped, so a blank uses up a place.
  for (const std::string& typed : symbols.first(std::min(symbols.size(), most_symbols))) {
    const std::string symbol = to_upper(trim(typed));
    if (symbol.empty()) continue;
    const StockQuote offline{.symbol = symbol, .name = symbol, .currency = "--", .updated_at = "Offline"};
    quotes.push_back(fetch_quote(http, symbol, time).value_or(offline));
  }
  return quotes;
}

}  // namespace orvane
