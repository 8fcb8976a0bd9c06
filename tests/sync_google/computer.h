#pragma once

#include <gmock/gmock.h>

#include "db/database.h"
#include "google_stand_in/google.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"
#include "sync_google/sync_run.h"

namespace orvane {

using stand_in::Fate;

inline const OAuthClient own_client{stand_in::client_id, stand_in::client_secret};

// A database that is connected to the stand-in. Time passes with everything that its user does.
class Computer {
 public:
  Computer(stand_in::Google& google, FakeClock& clock);

  // Gives the id of the account, which later runs then use.
  std::string connect(stand_in::Account& account);
  Result<GoogleSyncResult> try_sync();
  GoogleSyncResult sync() { return must(try_sync()); }

  CalendarEvent save(CalendarEvent event);
  StickyNote save(StickyNote note);
  CalendarEvent event(const std::string& id) { return must(db->find_event(id)).value(); }
  StickyNote note(const std::string& id) { return must(db->find_note(id)).value(); }
  void edit(const std::string& id, const std::function<void(CalendarEvent&)>& change);
  void rename(const std::string& id, const std::string& title);
  std::vector<std::string> titles();

  // Until it is called with another title, every write of a row with this title to `table` fails.
  void refuse_writes(const std::string& table, const std::string& title);
  // Closes the program and starts it again on the same data folder, so that all it held only in memory is lost.
  void restart();

  TempDir folder;
  std::unique_ptr<Database> db;
  ReroutedTransport http;
  std::optional<StopSignal> quitting;
  std::mutex sync_lock;
  std::optional<GoogleServices> services;
  std::string account_id;
  GoogleSyncOptions options;

 private:
  stand_in::Google& google_;
  FakeClock& clock_;
};

struct SyncTest : testing::Test {
  FakeClock clock;
  stand_in::Google google{clock};
  Computer pc{google, clock};
};

// As a hook: does something while a request is under way, and lets the request through.
template <typename Work>
std::function<Fate()> meanwhile(Work work) {
  return [work] {
    work();
    return Fate();
  };
}

json::Value parsed(std::string_view text);
CalendarEvent solar_event(const std::string& id, const std::string& title);
CalendarEvent lunar_event(const std::string& id, const std::string& title);
json::Value google_item(const std::string& id, const std::string& summary);
std::vector<std::string> summaries(const stand_in::Calendar& calendar);

}  // namespace orvane
