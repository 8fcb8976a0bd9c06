#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "json/forward.h"

// Read with json::parse and write with json::to_text, never with the library's own parse and dump: error texts, the
// nesting limit and number forms are ours.
namespace orvane::json {

Result<Value> parse(std::string_view text);

// Lenient lookups for replies and settings: nothing unless `object` is an object whose member has that type.
// A missing member is null, so lookups can be chained.
const Value& member(const Value& object, std::string_view key);
std::optional<std::string> text_member(const Value& object, std::string_view key);
std::optional<bool> bool_member(const Value& object, std::string_view key);
std::optional<std::int64_t> integer_member(const Value& object, std::string_view key);
std::optional<double> number_member(const Value& object, std::string_view key);
// Empty unless the member is an array.
const Value::array_t& array_member(const Value& object, std::string_view key);

}  // namespace orvane::json
