#include "base/text.h"
#include "base/url.h"
#include "sync_google/computer.h"
#include "sync_google/event_item.h"

namespace orvane {
namespace {

using testing::IsEmpty;

// The phone moves an event between the two selected calendars while the one it went into cannot be read, and the
// computer and the phone keep working on it. Each step of `script` is one letter:
//   m  the phone moves the original into the other calendar     b  and back
//   o  the phone renames the original "Theirs"                  e  the computer renames it "Ours"
//   s  the phone deletes the successor                          S  the phone renames the successor "Theirs"
//   x  the phone deletes the original                           M  the phone moves the successor to the other calendar
//   d  the computer deletes it                                  k  the computer's program is closed and started again
//   f  a run in which every request for the events of the calendar it moved into answers 403
//   r  a run without trouble                                    u  a run with that calendar left out of the selection
// After the script both sides are written as "computer | primary | other calendar".
struct Sequence {
  std::string name;
  bool starts_in_primary = true;
  std::string script;
  std::string outcome;
  // The order of the selection.
  bool primary_first = true;
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
  *out << sequence.name;
}

class Moves : public testing::TestWithParam<Sequence> {
 protected:
  Moves() {
    const bool primary_first = GetParam().primary_first;
    pc.options = {.selected_calendars = primary_first ? std::vector<std::string>{"primary", work.id}
                                                      : std::vector<std::string>{work.id, "primary"},
                  .sync_lunar_calendar = false,
                  .sync_tasks = false,
                  .sync_drive_notes = false};
    google.held()->on_every_request = [this](const IncomingRequest& request) {
      if (!failing) return Fate();
      // "primary" is an alias of the primary calendar.
      for (const std::string& name : {percent_encode(failing->id), std::string(failing == &primary ? "primary" : "")}) {
        if (!name.empty() && request.target.find("/calendars/" + name + "/events") != std::string::npos) {
          return Fate{403};
        }
      }
      return Fate();
    };
  }

  void sync(bool fails) {
    set_failing(fails ? destination : nullptr);
    pc.sync();
    set_failing(nullptr);
  }

  void sync_without(const stand_in::Calendar& calendar) {
    const std::vector<std::string> selection = pc.options.selected_calendars;
    std::erase(pc.options.selected_calendars, &calendar == &primary ? "primary" : calendar.id);
    pc.sync();
    pc.options.selected_calendars = selection;
  }

  void set_failing(stand_in::Calendar* calendar) {
    const auto held = google.held();
    failing = calendar;
  }

  std::string successor() {
    for (stand_in::Calendar* calendar : {&primary, &work}) {
      for (const json::Value& item : calendar->events()) {
        if (item["id"] != original) return item["id"];
      }
    }
    ADD_FAILURE() << "no successor";
    return "";
  }

  stand_in::Calendar& calendar_with(const std::string& id) {
    for (stand_in::Calendar* calendar : {&primary, &work}) {
      for (const json::Value& item : calendar->events()) {
        if (item["id"] == id) return *calendar;
      }
    }
    ADD_FAILURE() << "not at Google: " << id;
    return primary;
  }

  void step(char letter) {
    clock.advance_seconds(1);
    switch (letter) {
      case 'm': return source->move(original, *destination);
      case 'b': return destination->move(original, *source);
      case 'o': return void(calendar_with(original).patch(original, {{"summary", "Theirs"}}));
      case 'e': return pc.rename(event_id, "Ours");
      case 'd': return must(pc.db->delete_event(event_id));
      case 's': return void(calendar_with(successor()).remove(successor()));
      case 'S': return void(calendar_with(successor()).patch(successor(), {{"summary", "Theirs"}}));
      case 'x': return void(calendar_with(original).remove(original));
      case 'M': {
        stand_in::Calendar& from = calendar_with(successor());
        return from.move(successor(), &from == &primary ? work : primary);
      }
      case 'k': return pc.restart();
      case 'f': return sync(true);
      case 'r': return sync(false);
      case 'u': return sync_without(*destination);
    }
    ADD_FAILURE() << "no such step: " << letter;
  }

  FakeClock clock;
  stand_in::Google google{clock};
  Computer pc{google, clock};
  stand_in::Calendar& primary = google.held()->an.primary();
  stand_in::Calendar& work = google.held()->an.add_calendar("shared@x", "Shared");
  stand_in::Calendar* source = GetParam().starts_in_primary ? &primary : &work;
  stand_in::Calendar* destination = GetParam().starts_in_primary ? &work : &primary;
  stand_in::Calendar* failing = nullptr;
  std::string original = "phone1";
  std::string event_id = local_id_for(original);
};

TEST_P(Moves, NothingIsLostAndNothingDoubled) {
  source->insert(google_item(original, "A"));
  sync(false);
  for (const char letter : GetParam().script) step(letter);
  const std::string sides =
      fmt::format("{} | {} | {}", join(pc.titles(), ","), join(summaries(primary), ","), join(summaries(work), ","));
  EXPECT_EQ(sides, GetParam().outcome);
  EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Moves,
    testing::Values(
        // A deletion made here stays owed until the event has been deleted wherever it went.
        Sequence{"DeletedWhileTheDestinationFailsTwoRuns", true, "mdffrr", " |  | "},
        Sequence{"DeletedWhileTheDestinationFailsThreeRuns", true, "mdfffrr", " |  | "},
        Sequence{"DeletedWhileTheDestinationFailsFourRuns", true, "mdffffrr", " |  | "},
        Sequence{"DeletedAfterTheMoveWaitedTwoRuns", true, "mffdfrr", " |  | "},
        Sequence{"DeletedWhileTheDestinationIsLeftOut", true, "mdfurr", " |  | "},
        Sequence{"MovedIntoPrimaryEditedAndDeleted", false, "mfefdfrr", " |  | "},
        Sequence{"MovedIntoPrimaryEditedAndDeletedAtOnce", false, "mfedfrr", " |  | "},
        Sequence{"MovedIntoPrimaryWaitedEditedAndDeleted", false, "mffedfrr", " |  | "},
        Sequence{"MovedIntoPrimaryWaitedEditedSentAndDeleted", false, "mffefdfrr", " |  | "},
        // An edit that went out as a successor: a deletion here reaches the original too.
        Sequence{"SuccessorDeletedWhileTheOriginalIsUnread", true, "emfffdfrr", " |  | "},
        Sequence{"SuccessorDeletedAsTheOriginalTurnsUp", true, "emfffdrr", " |  | "},
        Sequence{"SuccessorDeletedAfterTheOriginalTurnedUp", true, "emfffrdr", " |  | "},
        Sequence{"EditIntoFailingPrimaryThenDeleted", false, "emfffdfrr", " |  | "},
        Sequence{"EditIntoFailingPrimaryThenDeletedAsItIsRead", false, "emfffdrr", " |  | "},
        // The phone deletes the successor: the pair is deleted, unless an edit came after.
        Sequence{"PhoneDeletesTheSuccessor", true, "emfffsrr", " |  | "},
        Sequence{"PhoneDeletesTheSuccessorWhileTheOriginalIsUnread", true, "emfffsfrr", " |  | "},
        // The phone edits the successor: the last edit wins, whatever the order of the calendars.
        Sequence{"PhoneEditsTheSuccessor", true, "emfffSrr", "Theirs |  | Theirs", true},
        Sequence{"PhoneEditsTheSuccessorOriginalReadFirst", true, "emfffSrr", "Theirs |  | Theirs", false},
        Sequence{"TheOriginalTurnsUp", true, "emfffrr", "Ours |  | Ours", true},
        Sequence{"TheOriginalTurnsUpReadFirst", true, "emfffrr", "Ours |  | Ours", false},
        Sequence{"PhoneEditsTheOriginalAfterTheSuccessor", true,
                 "emfffo"
                 "rr",
                 "Theirs |  | Theirs", false},
        // A move is not an edit: the edit made last wins.
        Sequence{"PhoneMovesTheOriginalBack", true, "emfffbrr", "Ours | Ours | "},
        Sequence{"PhoneMovesTheOriginalBackOriginalReadFirst", true, "emfffbrr", "Ours | Ours | ", false},
        Sequence{"TheOriginalComesBackWithoutAnEdit", true, "mfffrr", "A |  | A"},
        // The phone deletes the original that it had, which the edit in the successor outlives.
        Sequence{"PhoneDeletesTheOriginalAfterTheSuccessor", true, "emfffxrr", "Ours | Ours | "},
        Sequence{"PhoneDeletesTheOriginalAfterTheSuccessorReadFirst", true, "emfffxrr", "Ours | Ours | ", false},
        // The phone moves the successor to where the original went: one event stays.
        Sequence{"PhoneMovesTheSuccessor", true, "emfffMrr", "Ours |  | Ours"},
        Sequence{"PhoneMovesTheSuccessorReadFirst", true, "emfffMrr", "Ours |  | Ours", false},
        // Nothing that the waits need is kept only in memory.
        Sequence{"RestartedWhileTheMoveWaits", true, "emffkfrr", "Ours |  | Ours"},
        Sequence{"RestartedAfterTheSuccessorWentOut", true, "emfffkSkrr", "Theirs |  | Theirs"},
        Sequence{"RestartedWhileADeletionIsOwed", true, "mdfkffkrr", " |  | "}),
    [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; });

// Two computers: `maker` cannot read the calendar that the phone moved the event into, and sends its edit as a
// successor; `reader` reads the original there before the successor reaches it. The original outlives the successor
// in every order, so the reader follows it back when the successor is cancelled, though Google sends it no more.
class TwoComputers : public SyncTest {
 protected:
  TwoComputers() {
    for (Computer* computer : {&pc, &maker})
      computer->options = {.selected_calendars = {"primary", work.id},
                           .sync_lunar_calendar = false,
                           .sync_tasks = false,
                           .sync_drive_notes = false};
  }

  void sync_only(Computer& computer, const std::string& calendar) {
    const std::vector<std::string> selection = computer.options.selected_calendars;
    computer.options.selected_calendars = {calendar};
    computer.sync();
    computer.options.selected_calendars = selection;
  }

  std::string sides() {
    return fmt::format("{} | {} | {} | {}", join(pc.titles(), ","), join(maker.titles(), ","),
                       join(summaries(primary), ","), join(summaries(work), ","));
  }

  Computer maker{google, clock};
  stand_in::Calendar& primary = google.held()->an.primary();
  stand_in::Calendar& work = google.held()->an.add_calendar("shared@x", "Shared");
};

TEST_F(TwoComputers, TheReaderGoesBackToTheOriginalWhenTheSuccessorIsCancelled) {
  primary.insert(google_item("phone1", "A"));
  pc.sync();
  maker.sync();
  maker.rename(local_id_for("phone1"), "Ours");
  clock.advance_seconds(1);
  primary.move("phone1", work);
  pc.sync();                    // the reader follows the move
  sync_only(maker, "primary");  // the original seems gone, so the edit goes out as a successor
  clock.advance_seconds(1);
  work.patch("phone1", {{"summary", "Theirs"}});  // an edit of the original after the successor
  sync_only(pc, work.id);
  pc.sync();     // the successor reaches the reader, which has seen the original already
  maker.sync();  // the original turns up with the later edit, and the successor goes
  pc.sync();
  pc.sync();
  maker.sync();
  EXPECT_EQ(sides(), "Theirs | Theirs |  | Theirs");
  for (Computer* computer : {&pc, &maker}) EXPECT_THAT(must(computer->db->list_event_tombstones()), IsEmpty());
}

// A page saves a copy of the event from before it was first sent, which has no Google id in its columns, and then
// deletes it while a run reads the calendar that the phone moved it into. Only the link tells of the deletion then.
TEST_F(TwoComputers, ADeletionWithoutIdInTheColumnsFollowsTheMove) {
  const CalendarEvent unsent = pc.save(solar_event("", "Ours"));
  pc.sync();
  const std::string google_id = pc.event(unsent.id).google_event_id;
  clock.advance_seconds(1);
  primary.move(google_id, work);
  bool deleted = false;
  google.held()->on_every_request = [&](const IncomingRequest& request) {
    if (!deleted && request.target.find("/calendars/" + percent_encode(work.id) + "/events") != std::string::npos) {
      deleted = true;
      pc.save(unsent);
      must(pc.db->delete_event(unsent.id));
    }
    return Fate();
  };
  pc.sync();
  google.held()->on_every_request = nullptr;
  ASSERT_TRUE(deleted);
  pc.sync();
  pc.sync();
  EXPECT_EQ(
      fmt::format("{} | {} | {}", join(pc.titles(), ","), join(summaries(primary), ","), join(summaries(work), ",")),
      " |  | ");
  EXPECT_THAT(must(pc.db->list_event_tombstones()), IsEmpty());
}

}  // namespace
}  // namespace orvane
