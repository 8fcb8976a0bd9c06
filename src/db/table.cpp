/*
 * Builds a table's SQL statements once from its column list, then moves records in and out through
 * the columns' read and write functions. The order of the columns ties it together: it numbers the
 * placeholders, orders the cells to bind and gives the index at which each field is read back.
 */
#include "db/table.h"

#include "base/text.h"

namespace orvane {

TableLayout::TableLayout(std::string_view name, std::vector<Column> columns) : columns_(std::move(columns)) {
  // The list must not be empty, since its first column is the key.
  const std::string_view key = columns_.front().name;
  std::vector<std::string> declarations, names, placeholders, updates;
  for (const Column& column : columns_) {
    declarations.push_back(fmt::format("{} {}", column.name, column.declaration));
    names.emplace_back(column.name);
    // The name is already in the list, so numbering starts at ?1, as SQLite's does.
    placeholders.push_back(fmt::format("?{}", names.size()));
    if (column.updatable && column.name != key) updates.push_back(fmt::format("{0}=excluded.{0}", column.name));
  }
  create_ = fmt::format("CREATE TABLE IF NOT EXISTS {} ({});", name, join(declarations, ", "));
  count_ = fmt::format("SELECT COUNT(*) FROM {}", name);
  // The trailing space lets a clause be appended directly.
  select_ = fmt::format("SELECT {} FROM {} ", join(names, ","), name);
  insert_ = fmt::format("INSERT INTO {} ({}) VALUES ({})", name, join(names, ","), join(placeholders, ","));
  upsert_ = fmt::format("{} ON CONFLICT({}) DO UPDATE SET {}", insert_, key, join(updates, ", "));
  remove_ = fmt::format("DELETE FROM {} WHERE {} = ?1", name, key);
}

Result<bool> TableLayout::is_empty(Connection& sql) const {
  return !TRY(sql.has_rows(select_ + "LIMIT 1"));
}

std::size_t TableLayout::row_count_or_zero(Connection& sql) const {
  std::size_t count = 0;
  // The count only sizes a reservation, so a failed query just leaves it at 0.
  ignore(sql.query_rows(count_, {}, [&](const SqlRow& row) { count = static_cast<std::size_t>(row.cell_i64(0)); }));
  return count;
}

SqlCells TableLayout::cells_of(const void* record) const {
  SqlCells cells;
  cells.reserve(columns_.size());
  for (const Column& column : columns_) cells.push_back(column.write(record));
  return cells;
}

void TableLayout::fill(const SqlRow& row, void* record) const {
  int index = 0;
  for (const Column& column : columns_) column.read(row, index++, record);
}

}  // namespace orvane
