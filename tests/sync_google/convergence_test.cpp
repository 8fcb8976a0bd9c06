#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "json/json.h"
#include "sync_google/computer.h"
#include "sync_google/drive_merge.h"
#include "sync_google/event_body.h"
#include "sync_google/event_item.h"

namespace orvane {
namespace {

using testing::IsEmpty;

// Every record has a name that it keeps, and every edit writes the title "name/number" with a new number.
std::string name_in(const std::string& title) {
  return title.substr(0, title.find('/'));
}

using Titles = std::map<std::string, std::string>;  // by name
const std::string deleted = "(deleted)";

// Two computers and a phone work on one account while requests fail and replies get lost.
class Convergence : public SyncTest, public testing::WithParamInterface<unsigned> {
 protected:
  Convergence() {
    // Google lists the calendars in the order in which they were ticked.
    const std::vector<std::string> selection =
        roll(2) ? std::vector<std::string>{"primary", "work"} : std::vector<std::string>{"work", "primary"};
    for (Computer* computer : computers) computer->options = {.selected_calendars = selection, .sync_tasks = false};
    google.held()->an.page_size = 8;
  }

  // The hook rolls and uses the computers too, on the server's thread, so these take the stand-in's lock.
  unsigned roll(std::size_t sides) {
    const auto held = google.held();
    return random() % sides;
  }
  std::string title_for(const std::string& name) { return fmt::format("{}/{}", name, ++edits); }

  // Solar events: each party's last change may win, by the order in which they reach Google, until another party
  // has seen it and changed it again. So an edit that nobody contested has to survive.
  void note_solar_change(const void* party, const std::string& seen, const std::string& outcome) {
    auto& contenders = solar_outcomes[name_in(seen)];
    std::erase_if(contenders, [&](const auto& entry) { return entry.second == seen; });
    // The party that made the version seen here may not know that it arrived, and then sends it again.
    if (const auto author = unanswered.find(seen); author != unanswered.end() && author->second != party) {
      contenders.emplace(author->second, seen);
    }
    contenders[party] = outcome;
    parties[name_in(seen)].insert(party);
  }

  void vary(CalendarEvent& event) {
    constexpr const char* kinds[] = {"once", "once", "daily", "weekly", "monthly"};
    if (roll(2)) event.recurrence_type = kinds[roll(std::size(kinds))];
    if (roll(3) == 0) event.is_all_day = !event.is_all_day;
    if (roll(3) == 0) event.recurring_limit = roll(3);
    event.alert_value = static_cast<int>(roll(4)) * 10;
  }

  void change_event(Computer& computer) {
    const auto events = must(computer.db->list_events());
    const bool is_new = events.empty() || roll(4) == 0;
    CalendarEvent event = !is_new   ? events[roll(events.size())]
                          : roll(4) ? solar_event("", fmt::format("solar{}", ++edits))
                                    : lunar_event("", fmt::format("lunar{}", ++edits));
    const std::string seen = event.title;
    const bool deletes = !is_new && roll(5) == 0;
    event.title = deletes ? deleted : title_for(name_in(seen));
    if (event.calendar_type == "lunar") {
      drive_outcomes[name_in(seen)] = event.title;
    } else {
      vary(event);
      note_solar_change(&computer, seen, event.title);
      versions[event.title] = shape_of(google_event_body_from_event(event, clock));
      authors[event.title] = &computer;
    }
    deletes ? must(computer.db->delete_event(event.id)) : void(computer.save(event));
  }

  void change_note(Computer& computer) {
    auto notes = must(computer.db->list_notes());
    std::erase_if(notes, [](const StickyNote& note) { return note.id == "welcome_note"; });
    const bool is_new = notes.empty() || roll(4) == 0;
    StickyNote note = is_new ? StickyNote{.title = fmt::format("note{}", ++edits)} : notes[roll(notes.size())];
    const std::string name = name_in(note.title);
    const bool deletes = !is_new && roll(4) == 0;
    drive_outcomes[name] = note.title = deletes ? deleted : title_for(name);
    deletes ? must(computer.db->delete_note(note.id)) : void(computer.save(note));
  }

  void use(Computer& computer) {
    const auto held = google.held();
    clock.advance_seconds(1);
    roll(4) ? change_event(computer) : change_note(computer);
  }

  void use_phone() {
    const auto held = google.held();
    clock.advance_seconds(1);
    std::vector<std::pair<stand_in::Calendar*, json::Value>> items;
    std::map<std::string, int> copies;
    for (stand_in::Calendar* calendar : {&held->an.primary(), &work}) {
      for (const json::Value& item : calendar->events()) {
        items.emplace_back(calendar, item);
        ++copies[name_in(item["summary"])];
      }
    }
    // Two events of one name are an original and the successor that an edit made while it could not reach it.
    // Either of them is changed here more often than chance would.
    const auto is_single = [&](const auto& entry) { return copies[name_in(entry.second["summary"])] == 1; };
    const bool of_a_pair = !std::ranges::all_of(items, is_single) && roll(2);
    if (of_a_pair) std::erase_if(items, is_single);
    if (items.empty() || (!of_a_pair && roll(4) == 0)) {
      stand_in::Calendar& calendar = roll(2) ? work : held->an.primary();
      const std::string title = title_for(fmt::format("phone{}", ++edits));
      calendar.insert(google_item(fmt::format("phone{}", edits), title));
      return note_solar_change(&google, title, title);
    }
    const auto& [calendar, item] = items[roll(items.size())];
    const unsigned action = roll(4);
    if (action == 0) return calendar->move(item["id"], calendar == &work ? held->an.primary() : work);
    const std::string title = action == 1 ? deleted : title_for(name_in(item["summary"]));
    action == 1 ? calendar->remove(item["id"]) : calendar->patch(item["id"], {{"summary", title}});
    note_solar_change(&google, item["summary"], title);
  }

  // A calendar whose events answer 403 for some runs in a row.
  void begin_outage() {
    const auto held = google.held();
    failing_runs[roll(2) ? "work" : "primary"] = static_cast<int>(roll(4)) + 1;
  }

  Result<GoogleSyncResult> run(Computer& computer) {
    {
      const auto held = google.held();
      running = &computer;
    }
    auto result = computer.try_sync();
    const auto held = google.held();
    running = nullptr;
    for (auto& [calendar, runs] : failing_runs) runs = std::max(runs - 1, 0);
    // The user quit while it ran, and starts the program again later.
    if (computer.quitting->raised()) computer.restart();
    return result;
  }

  Fate make_trouble(const IncomingRequest& request) {
    for (const auto& [calendar, runs] : failing_runs) {
      if (runs > 0 && request.target.find("/calendars/" + calendar + "/events") != std::string::npos) {
        return {.status = 403};
      }
    }
    if (roll(8) == 0) use(*computers[roll(2)]);
    const unsigned trouble = roll(40);
    if (trouble < 3) return {.status = std::array{403, 429, 503}[trouble]};
    if (trouble == 3) return roll(2) ? Fate{.status = 401} : stand_in::request_lost;
    // Quitting lets the request under way finish, or lose its reply, and sends no other.
    const bool quits = trouble == 4 && running;
    if (quits) running->quitting->raise();
    if (trouble > 7 || (quits && roll(2))) return {};
    const auto title = json::text_member(stand_in::Call(request).json(), "summary");
    if (title && authors.contains(*title)) unanswered[*title] = authors[*title];
    return stand_in::reply_lost;
  }

  // All that Google carries of an event, in one form whichever side it comes from.
  std::string shape_of(const json::Value& resource) {
    return json::to_text(google_event_body_from_event(calendar_event_from_google_item(resource, clock).value(), clock));
  }

  static void add(Titles& titles, const std::string& title) {
    EXPECT_TRUE(titles.emplace(name_in(title), title).second) << "duplicated: " << title;
  }

  // The Drive file but for the time of its writing, which every run renews, and for the order of its records, which
  // follows each computer's own.
  std::string drive_content() {
    const auto held = google.held();
    if (held->an.drive.empty()) return "";
    DriveSyncPayload payload = json::from_text<DriveSyncPayload>(held->an.drive.front().content).value();
    payload.updated_at.clear();
    std::ranges::sort(payload.notes, {}, &StickyNote::id);
    std::ranges::sort(payload.lunar_events, {}, &CalendarEvent::id);
    return json::to_text(payload);
  }

  // A round in which one computer only sends up what the other has yet to take is not quiet either.
  std::size_t writes_of_one_round() {
    google.take_requests();
    std::size_t writes = 0;
    for (Computer* computer : computers) {
      const auto before = must(computer->db->list_events());
      const std::string file_before = drive_content();
      const GoogleSyncResult result = computer->sync();
      EXPECT_THAT(result.warnings, IsEmpty());
      writes += result.drive_notes_merged + (before != must(computer->db->list_events()));
      writes += file_before != drive_content();
    }
    for (const IncomingRequest& request : google.take_requests("/calendar/")) writes += request.method != "GET";
    return writes;
  }

  std::mt19937 random{GetParam()};
  Computer other{google, clock};
  std::array<Computer*, 2> computers{&pc, &other};
  // The one whose run is under way, if any.
  Computer* running = nullptr;
  stand_in::Calendar& work = google.held()->an.add_calendar("work", "Work");
  int edits = 0;

  std::map<std::string, std::map<const void*, std::string>> solar_outcomes;
  std::map<std::string, std::set<const void*>> parties;
  std::map<std::string, const void*> authors;
  std::map<std::string, const void*> unanswered;
  std::map<std::string, std::string> versions;
  std::map<std::string, int> failing_runs;
  // Notes and lunar events: the last change wins.
  Titles drive_outcomes;
};

TEST_P(Convergence, BothComputersEndUpAgreeingWithGoogleAndNoEditIsLost) {
  google.held()->on_every_request = [&](const IncomingRequest& request) { return make_trouble(request); };
  for (int step = 0; step < 70; ++step) {
    const unsigned action = roll(21);
    if (action < 8) use(*computers[roll(2)]);
    if (action >= 8 && action < 11) use_phone();
    if (action == 11) roll(2) ? work.expire_sync_tokens() : begin_outage();
    // The program is closed between runs: what it kept only in memory is gone.
    if (action == 12) computers[roll(2)]->restart();
    if (action > 12) ignore(run(*computers[roll(2)]));
  }
  // Taking the lock here also orders all that the hook did before what follows.
  google.held()->on_every_request = nullptr;
  for (int round = 0; writes_of_one_round() > 0; ++round) ASSERT_LT(round, 8) << "never gets quiet";
  EXPECT_EQ(writes_of_one_round(), 0);

  Titles at_google;
  std::multiset<std::string> shapes_at_google;
  for (const stand_in::Calendar* calendar : {&google.held()->an.primary(), &work}) {
    for (const json::Value& item : calendar->events()) {
      add(at_google, item["summary"]);
      shapes_at_google.insert(shape_of(item));
    }
  }
  for (const auto& [name, contenders] : solar_outcomes) {
    const std::string outcome = at_google.contains(name) ? at_google[name] : deleted;
    EXPECT_THAT(contenders, testing::Contains(testing::Pair(testing::_, outcome))) << name;
    // Where only one computer ever changed the event, nothing else of its last edit may be missing either.
    if (outcome == deleted || parties[name].size() > 1 || !versions.contains(outcome)) continue;
    EXPECT_THAT(shapes_at_google, testing::Contains(versions[outcome]));
  }

  std::erase_if(drive_outcomes, [](const auto& entry) { return entry.second == deleted; });
  for (Computer* computer : computers) {
    Titles through_drive;
    std::multiset<std::string> shapes;
    for (const CalendarEvent& event : must(computer->db->list_events())) {
      if (event.calendar_type == "lunar") add(through_drive, event.title);
      if (event.calendar_type == "solar") shapes.insert(shape_of(google_event_body_from_event(event, clock)));
    }
    for (const StickyNote& note : must(computer->db->list_notes())) {
      if (note.id != "welcome_note") add(through_drive, note.title);
    }
    EXPECT_EQ(shapes, shapes_at_google);
    EXPECT_EQ(through_drive, drive_outcomes);
    EXPECT_THAT(must(computer->db->list_event_tombstones()), IsEmpty());
  }

  EXPECT_EQ(google.held()->an.drive.size(), 1);
  std::multiset<std::string> mirrored, three_years;
  for (std::size_t at = 2; at < google.held()->an.calendars.size(); ++at) {
    for (const std::string& text : summaries(google.held()->an.calendars[at])) {
      mirrored.insert(text.substr(0, text.find(' ')));
    }
  }
  for (const auto& [name, title] : drive_outcomes) {
    if (name.starts_with("lunar")) three_years.insert({title, title, title});
  }
  EXPECT_EQ(mirrored, three_years);
}

// A few seeds run with the other tests; ORVANE_TRIAL_SEEDS=FIRST-LAST runs a wider range by hand.
testing::internal::ParamGenerator<unsigned> seeds() {
  unsigned first = 1, last = 12;
  if (const char* range = std::getenv("ORVANE_TRIAL_SEEDS")) std::sscanf(range, "%u-%u", &first, &last);
  return testing::Range(first, last + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Convergence, seeds());

}  // namespace
}  // namespace orvane
