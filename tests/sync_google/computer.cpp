#include "sync_google/computer.h"

#include <sqlite3.h>

#include "sync_google/accounts.h"

namespace orvane {

Computer::Computer(stand_in::Google& google, FakeClock& clock) : google_(google), clock_(clock) {
  // connect stores the account through the services that restart builds, so restart has to come
  // first.
  restart();
  google.serve(http);
  connect(google.an);
}

void Computer::restart() {
  // The services are made from *db and go before it. The old database has to be closed before the
  // same folder is opened again; the assignment below alone would open the new one first.
  services.reset();
  db.reset();
  db = must(Database::open(folder.path(), {0, 0, 1920, 1040}, clock_));
  // A signal that was raised before the restart must not stop the runs after it.
  quitting.emplace();
  services.emplace(*db, http, clock_, *quitting, sync_lock);
}

std::string Computer::connect(stand_in::Account& account) {
  const TokenGrant grant =
      read_token_grant(google_.held()->authority.issue({&account, stand_in::full_scope}), clock_.now());
  account_id = must(save_signed_in_account(*services, SignInRoute::Direct, {account.email, account.name}, grant)).id;
  return account_id;
}

Result<GoogleSyncResult> Computer::try_sync() {
  clock_.advance_seconds(1);
  return run_google_sync(*services, account_id, own_client, options);
}

CalendarEvent Computer::save(CalendarEvent event) {
  clock_.advance_seconds(1);
  return must(db->save_event(std::move(event)));
}

StickyNote Computer::save(StickyNote note) {
  clock_.advance_seconds(1);
  return must(db->save_note(std::move(note)));
}

void Computer::edit(const std::string& id, const std::function<void(CalendarEvent&)>& change) {
  CalendarEvent edited = event(id);
  change(edited);
  save(edited);
}

void Computer::rename(const std::string& id, const std::string& title) {
  edit(id, [&](CalendarEvent& event) { event.title = title; });
}

std::vector<std::string> Computer::titles() {
  std::vector<std::string> titles;
  for (const CalendarEvent& event : must(db->list_events())) titles.push_back(event.title);
  std::ranges::sort(titles);
  return titles;
}

void Computer::refuse_writes(const std::string& table, const std::string& title) {
  // The trigger is part of the database file, so the program's own connection meets it although
  // another one creates it, and it outlasts a restart. Dropping the old one leaves one refusal in
  // force at a time.
  const std::string sql = fmt::format(
      "DROP TRIGGER IF EXISTS refuse; CREATE TRIGGER refuse BEFORE INSERT ON {} WHEN new.title = '{}' "
      "BEGIN SELECT raise(ABORT, 'disk full'); END",
      table, title);
  sqlite3* connection = nullptr;
  sqlite3_open(path_text(folder / "orvane.db").c_str(), &connection);
  EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(connection);
}

json::Value parsed(std::string_view text) {
  return must(json::parse(text));
}

CalendarEvent solar_event(const std::string& id, const std::string& title) {
  return {.id = id, .title = title, .start_date = "2025-07-01", .duration_minutes = 60};
}

// Month and day count in the lunar calendar: 07-15 falls on 2025-09-06 in the solar one.
CalendarEvent lunar_event(const std::string& id, const std::string& title) {
  return {.id = id,
          .title = title,
          .calendar_type = "lunar",
          .recurrence_type = "yearly",
          .start_date = "2020-07-15",
          .is_all_day = true};
}

json::Value google_item(const std::string& id, const std::string& summary) {
  json::Value item = parsed(R"({"start":{"dateTime":"2025-07-08T10:00:00+07:00","timeZone":"Asia/Ho_Chi_Minh"},
                                "end":{"dateTime":"2025-07-08T11:00:00+07:00","timeZone":"Asia/Ho_Chi_Minh"}})");
  item.update({{"id", id}, {"summary", summary}});
  return item;
}

std::vector<std::string> summaries(const stand_in::Calendar& calendar) {
  std::vector<std::string> texts;
  for (const json::Value& item : calendar.events()) texts.push_back(item.at("summary"));
  std::ranges::sort(texts);
  return texts;
}

}  // namespace orvane
