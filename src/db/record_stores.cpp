/*
 * Stores the plain records: countdowns, holidays, quotations, contacts with their groups, and
 * widget settings. Most saves go through one helper that completes the id, writes the row and
 * hands the record back. Deleting a contact group is the exception among the deletes, as it takes
 * the group's contacts along.
 */
#include "db/store.h"
#include "records/widget_config.h"

namespace orvane {
namespace {

// Returns the record because the id may have been given here; a caller that drops the answer and
// saves its blank copy again would create a second row.
template <typename Record>
Result<Record> save(SharedConnection& connection, const Table<Record>& table, Record record) {
  give_id_if_blank(record.id);
  TRY(connection.upsert(table, record));
  return record;
}

}  // namespace

Result<std::vector<CountdownItem>> Database::list_countdowns() {
  return connection_->select(tables::countdowns);
}

Result<CountdownItem> Database::save_countdown(CountdownItem countdown) {
  return save(*connection_, tables::countdowns, std::move(countdown));
}

Result<void> Database::delete_countdown(std::string_view id) {
  return connection_->remove(tables::countdowns, id);
}

Result<std::vector<HolidayItem>> Database::list_holidays() {
  return connection_->select(tables::holidays, "ORDER BY calendar_type, date_str");
}

Result<HolidayItem> Database::save_holiday(HolidayItem holiday) {
  return save(*connection_, tables::holidays, std::move(holiday));
}

Result<void> Database::delete_holiday(std::string_view id) {
  return connection_->remove(tables::holidays, id);
}

Result<std::vector<QuotationItem>> Database::list_quotations(const std::optional<std::string>& lang) {
  // No language means all of them, grouped by language. An empty string is still a filter, for
  // rows whose lang is empty. Custom quotations (1) come before the others (0), and the id settles
  // ties.
  if (!lang) return connection_->select(tables::quotations, "ORDER BY lang, is_custom DESC, id ASC");
  return connection_->select(tables::quotations, "WHERE lang = ?1 ORDER BY is_custom DESC, id ASC", {*lang});
}

Result<QuotationItem> Database::save_quotation(QuotationItem quotation) {
  return save(*connection_, tables::quotations, std::move(quotation));
}

Result<void> Database::delete_quotation(std::string_view id) {
  return connection_->remove(tables::quotations, id);
}

Result<std::vector<ContactItem>> Database::list_contacts() {
  return connection_->select(tables::contacts, "ORDER BY name");
}

Result<ContactItem> Database::save_contact(ContactItem contact) {
  return save(*connection_, tables::contacts, std::move(contact));
}

Result<void> Database::delete_contact(std::string_view id) {
  return connection_->remove(tables::contacts, id);
}

Result<std::vector<ContactGroup>> Database::list_contact_groups() {
  return connection_->select(tables::contact_groups, "ORDER BY name");
}

Result<ContactGroup> Database::save_contact_group(ContactGroup group) {
  return save(*connection_, tables::contact_groups, std::move(group));
}

Result<void> Database::delete_contact_group(std::string_view id) {
  return transaction([&]() -> Result<void> {
    // Only through a group that exists: the empty id is that of every contact without a group.
    TRY(connection_->exec_sql("DELETE FROM contacts WHERE group_id IN (SELECT id FROM contact_groups WHERE id = ?1)",
                              {id}));
    // Must come after the contacts: once the group's row is gone, the subquery above finds nothing
    // and its contacts would stay behind.
    return connection_->remove(tables::contact_groups, id);
  });
}

Result<std::vector<WidgetConfig>> Database::list_widget_configs() {
  return connection_->select(tables::widget_configs);
}

// No id is made here, as widget_id is the key the caller chooses.
Result<void> Database::save_widget_config(const WidgetConfig& config) {
  return connection_->upsert(tables::widget_configs, config);
}

// Touches only the position and size, so moving a widget cannot overwrite settings changed
// meanwhile. A widget without a row stays without one.
Result<void> Database::set_widget_geometry(std::string_view widget_id, Rect logical) {
  return connection_->exec_sql("UPDATE widget_configs SET x = ?2, y = ?3, width = ?4, height = ?5 WHERE widget_id = ?1",
                               {widget_id, logical.x, logical.y, logical.width, logical.height});
}

}  // namespace orvane
