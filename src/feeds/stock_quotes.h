#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/clock.h"
#include "json/record.h"
#include "platform/http.h"

namespace orvane {

struct StockQuote {
  std::string symbol;
  std::string name;
  double price = 0;
  double change = 0;
  double change_percent = 0;
  std::string currency;
  std::string updated_at;
};

// clang-format off
template <>
inline constexpr auto json::form<StockQuote> = json::record("StockQuote",
    json::field<&StockQuote::symbol>("symbol"),
    json::field<&StockQuote::name>("name"),
    json::field<&StockQuote::price>("price"),
    json::field<&StockQuote::change>("change"),
    json::field<&StockQuote::change_percent>("change_percent"),
    json::field<&StockQuote::currency>("currency"),
    json::field<&StockQuote::updated_at>("updated_at"));
// clang-format on

// Of the first twenty symbols. One without a quote keeps its place, marked "Offline".
std::vector<StockQuote> fetch_stock_quotes(HttpTransport& http, const Clock& clock,
                                           std::span<const std::string> symbols);

}  // namespace orvane
