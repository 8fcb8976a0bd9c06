/*
 * Builds the Column entries that table descriptions are made of, each from a pointer to a record's
 * member. An entry carries a writer from record to cell and a reader from cell to record, both
 * chosen at compile time by the member's type.
 */
#pragma once

#include "db/table.h"
#include "json/json.h"
#include "json/value.h"

// How each type of field is kept in a column. Lists and free JSON are JSON text, and read as empty when that is broken.
namespace orvane {
namespace detail {

template <typename T>
SqlCell to_cell(const T& field) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return SqlCell(field);
  } else {
    return SqlCell(json::to_text(field));
  }
}

template <typename T>
T from_cell(const SqlRow& row, int index) {
  if constexpr (std::is_same_v<T, std::string>) {
    return row.cell_text(index);
  } else if constexpr (std::is_integral_v<T>) {
    // Covers bool as well: 0 reads as false, any other number as true.
    return static_cast<T>(row.cell_i64(index));
  } else if constexpr (std::is_same_v<T, double>) {
    return row.cell_f64(index);
  } else if constexpr (std::is_same_v<T, json::Value>) {
    return json::parse(row.cell_text(index)).value_or(json::Value::object());
  } else {
    const std::string text = row.cell_text(index);
    // An empty list needs no parser; the result is the same T().
    return text == "[]" ? T() : json::from_text<T>(text).value_or(T());
  }
}

// Member is a template argument, so the lambdas need no capture. The unnamed last parameter is
// there to deduce Record and T. The void pointers must point to a Record, as nothing checks them.
template <auto Member, typename Record, typename T>
Column column_of(std::string_view name, std::string_view declaration, T Record::*) {
  return {name, declaration, [](const void* record) { return to_cell(static_cast<const Record*>(record)->*Member); },
          [](const SqlRow& row, int index, void* record) {
            static_cast<Record*>(record)->*Member = from_cell<T>(row, index);
          }};
}

}  // namespace detail

template <auto Member>
Column column(std::string_view name, std::string_view declaration) {
  // Member is passed twice, as value and for deduction: &EventAttachment::event_id gives
  // EventAttachment as Record.
  return detail::column_of<Member>(name, declaration, Member);
}

}  // namespace orvane
