/*
 * Reads one column of the current row as text, integer or double. Each reader asks SQLite for the
 * stored type first and then picks the conversion, so a mismatched value yields a result instead
 * of an error.
 */
#include <sqlite3.h>

#include "base/text.h"
#include "base/unicode.h"
#include "db/sql.h"

namespace orvane {
namespace {

std::string_view bytes_of(sqlite3_value* value) {
  // The blob is asked for before its size, because fetching it may convert the value and change
  // the length. An empty blob gives a null pointer with size 0, an empty view.
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

std::string text_without_exponent(double number) {
  // Fixed notation writes out every place, so 1e300 takes 301 characters.
  char digits[400];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string SqlRow::cell_text(int column) const {
  sqlite3_value* value = sqlite3_column_value(statement_, column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return text_without_exponent(sqlite3_value_double(value));
    default: return to_valid_utf8(bytes_of(value));
  }
}

std::int64_t SqlRow::cell_i64(int column) const {
  sqlite3_value* value = sqlite3_column_value(statement_, column);
  const int type = sqlite3_value_type(value);
  // SQLite truncates and saturates a real, but would read "5 apples" as 5.
  if (type == SQLITE_TEXT || type == SQLITE_BLOB) return parse_number<std::int64_t>(bytes_of(value)).value_or(0);
  // NULL arrives here too and reads as 0.
  return sqlite3_value_int64(value);
}

double SqlRow::cell_f64(int column) const {
  sqlite3_value* value = sqlite3_column_value(statement_, column);
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_TEXT || type == SQLITE_BLOB) return parse_number<double>(bytes_of(value)).value_or(0);
  return sqlite3_value_double(value);
}

}  // namespace orvane
