#pragma once

#include "db/sql.h"

namespace orvane {

// One column and the field that it holds.
struct Column {
  std::string_view name;
  std::string_view declaration;
  SqlCell (*write)(const void* record);
  void (*read)(const SqlRow& row, int index, void* record);
  bool updatable = true;

  // Saving over an existing row leaves this column as it was.
  Column set_once() const { return {name, declaration, write, read, false}; }
};

// The statements that follow from a table's columns, of which the first is the key.
class TableLayout {
 public:
  TableLayout(std::string_view name, std::vector<Column> columns);

  const std::string& create_sql() const { return create_; }
  Result<bool> is_empty(Connection& sql) const;
  Result<void> remove(Connection& sql, std::string_view key) const { return sql.exec_sql(remove_, {key}); }

 protected:
  std::size_t row_count_or_zero(Connection& sql) const;
  SqlCells cells_of(const void* record) const;
  void fill(const SqlRow& row, void* record) const;

  std::vector<Column> columns_;
  std::string create_, count_, select_, insert_, upsert_, remove_;
};

template <typename Record>
class Table : public TableLayout {
 public:
  using TableLayout::TableLayout;

  // `clauses` follows the table's name: a WHERE, an ORDER BY or both.
  Result<std::vector<Record>> select(Connection& sql, std::string_view clauses = {},
                                     const SqlCells& parameters = {}) const {
    std::vector<Record> records;
    // Growing a long list step by step would touch three times its memory.
    if (parameters.empty()) records.reserve(row_count_or_zero(sql));
    TRY(sql.query_rows(select_ + std::string(clauses), parameters,
                       [&](const SqlRow& row) { fill(row, &records.emplace_back()); }));
    return records;
  }

  Result<void> insert(Connection& sql, const Record& record) const { return sql.exec_sql(insert_, cells_of(&record)); }
  Result<void> upsert(Connection& sql, const Record& record) const { return sql.exec_sql(upsert_, cells_of(&record)); }

  Result<void> insert_all(Connection& sql, const std::vector<Record>& records) const {
    for (const Record& record : records) TRY(insert(sql, record));
    return {};
  }
};

}  // namespace orvane
