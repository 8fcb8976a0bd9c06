/*
 * Gives countdowns, holidays, quotations, contacts and contact groups their list, save and delete
 * commands from a few shared templates. A row picks the Database methods as template arguments,
 * and the record type decides which event, if any, follows a successful change.
 */
#include "commands/command.h"
#include "db/database.h"

namespace orvane {
namespace {

// The change event of each kind of record; contacts and their groups have none.
template <typename Record>
constexpr std::string_view change_event;
// A kind without a specialization keeps the empty name of the primary template, which announced
// takes to mean silence.
template <>
constexpr std::string_view change_event<CountdownItem> = "countdowns-changed";
template <>
constexpr std::string_view change_event<HolidayItem> = "holidays-changed";
template <>
constexpr std::string_view change_event<QuotationItem> = "quotations-changed";

// Record must be named by the caller, since it cannot be deduced from the outcome: T is the record
// for a save but void for a deletion.
template <typename Record, typename T>
Result<T> announced(App& app, Result<T> outcome) {
  if (outcome && !change_event<Record>.empty()) app.shell.broadcast(change_event<Record>);
  return outcome;
}

// List is a pointer to a Database method, and auto passes on whatever that method returns, errors
// included.
template <auto List>
auto list(App& app) {
  return (app.db.*List)();
}

// Answers with the record as the database returns it, not with the one the page sent.
template <typename Record, auto Save>
Result<Record> save(App& app, Record record) {
  return announced<Record>(app, (app.db.*Save)(std::move(record)));
}

template <typename Record, auto Delete>
Result<void> erase(App& app, const std::string& id) {
  return announced<Record>(app, (app.db.*Delete)(id));
}

// Written out because it takes an argument, which the list template does not. A missing or null
// lang reaches the database as an empty optional.
Result<std::vector<QuotationItem>> list_quotations(App& app, const std::optional<std::string>& lang) {
  return app.db.list_quotations(lang);
}

}  // namespace

// Each erase row names its record type only for the event; the id alone would not tell. A mismatch
// with the Database method would still compile and announce the wrong kind.
Commands record_commands() {
  static constexpr Command rows[] = {
      sync_command<list<&Database::list_countdowns>>("list_countdowns"),
      sync_command<save<CountdownItem, &Database::save_countdown>>("save_countdown", "countdown"),
      sync_command<erase<CountdownItem, &Database::delete_countdown>>("delete_countdown", "id"),
      sync_command<list<&Database::list_holidays>>("list_holidays"),
      sync_command<save<HolidayItem, &Database::save_holiday>>("save_holiday", "holiday"),
      sync_command<erase<HolidayItem, &Database::delete_holiday>>("delete_holiday", "id"),
      sync_command<list_quotations>("list_quotations", "lang"),
      sync_command<save<QuotationItem, &Database::save_quotation>>("save_quotation", "quotation"),
      sync_command<erase<QuotationItem, &Database::delete_quotation>>("delete_quotation", "id"),
      sync_command<list<&Database::list_contact_groups>>("list_contact_groups"),
      sync_command<save<ContactGroup, &Database::save_contact_group>>("save_contact_group", "group"),
      sync_command<erase<ContactGroup, &Database::delete_contact_group>>("delete_contact_group", "id"),
      sync_command<list<&Database::list_contacts>>("list_contacts"),
      sync_command<save<ContactItem, &Database::save_contact>>("save_contact", "contact"),
      sync_command<erase<ContactItem, &Database::delete_contact>>("delete_contact", "id"),
  };
  return rows;
}

}  // namespace orvane
