/*
 * Reads calendar text into events and writes events back as calendar text, comparing each result
 * with one spelled out by hand. The import tests feed short VEVENT blocks either to the parser
 * alone or to a database held by StoredIcs; the export tests write one event at a time, and some
 * read the output back. Expected times rest on a fake clock standing at 2025-06-15 09:00, seven
 * hours ahead of UTC, so a UTC time can land on the next local day. SmallDisk replaces SQLite's
 * default file layer with one that limits file size, and must be in place before the database is
 * opened.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>

#include "app_support/run_sql.h"
#include "base/text.h"
#include "importer/ics_export.h"
#include "importer/ics_import.h"
#include "importer/import_limit.h"
#include "json/json.h"
#include "platform/crypto.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::Field;

// Lines are written with "|" between them.
std::string vevent(std::string_view lines) {
  // The last "|" ends the END line too, so blocks can be joined without gluing two lines together.
  // A "|" inside a value would also become a line break, so no test value may hold one.
  return replace_all(fmt::format("BEGIN:VEVENT|{}|END:VEVENT|", lines), "|", "\r\n");
}

// An empty result makes at(0) throw, which fails the test instead of reading past the end.
CalendarEvent read_one(std::string_view lines) {
  return events_from_ics(vevent(lines), FakeClock()).at(0);
}

TEST(IcsImport, ReadsTimes) {
  // An end in UTC is converted before the length is taken: 04:00Z is 11:00 here, 120 minutes after
  // 09:00. An end that is unreadable, before the start or absurdly far off gives 60 minutes, and
  // no end at all gives 0. The quoted TZID holds a colon of its own, so the value starts only
  // after the colon outside the quotes. For whole days DTEND is the day after the last one:
  // 20250304 means the event ends on 2025-03-03, and a single day gets no end date.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"DTSTART:20250301T093000|DTEND:20250301T101500", "2025-03-01 09:30 45"},
      {"DTSTART:20250301T220000|DTEND:20250302T020000", "2025-03-01 22:00 240"},
      {"DTSTART:20250301T200000Z|DTEND:20250301T210000Z", "2025-03-02 03:00 60"},
      {"DTSTART:20250301T090000|DTEND:20250301T040000Z", "2025-03-01 09:00 120"},
      {R"(DTSTART;TZID="(UTC-05:00) Eastern":20250301T0930)", "2025-03-01 09:30 0"},
      {"DTSTART:20250301T093000|DTEND:20250301T080000", "2025-03-01 09:30 60"},
      {"DTSTART:20250301T093000|DTEND:soon", "2025-03-01 09:30 60"},
      {"DTSTART:00010101T000000|DTEND:99991231T000000", "0001-01-01 00:00 60"},
      {"DTSTART;VALUE=DATE:20250301|DTEND;VALUE=DATE:20250302", "2025-03-01 09:00 0 all day"},
      {"DTSTART;VALUE=DATE:20250301|DTEND;VALUE=DATE:20250304", "2025-03-01 09:00 0 all day 2025-03-03"},
      {"DTSTART;VALUE=DATE:20250301|DTEND;VALUE=DATE:20250304|RRULE:FREQ=YEARLY", "2025-03-01 09:00 0 all day"},
      {"DTSTART:20250301T25", "2025-03-01 09:00 0 all day"},
      {"DTSTART:20250230T080000", "2025-06-15 09:00 0"},
      {"DTSTART:20250301Tớ", "2025-06-15 09:00 0"},
      {"SUMMARY:undated|dtstart:20250301", "2025-06-15 09:00 0"},
  };
  for (const auto& [lines, expected] : cases) {
    const CalendarEvent e = read_one(lines);
    // Without an all-day mark or an end date the text ends in a space, which trim takes off.
    EXPECT_EQ(trim(fmt::format("{} {} {} {}{}", e.start_date, e.event_time, e.duration_minutes,
                               e.is_all_day ? "all day " : "", e.end_date)),
              expected)
        << lines;
  }
}

TEST(IcsImport, ReadsTextsAndTheRule) {
  // The start, Monday 20:00 UTC, is Tuesday 03:00 here, so the weekdays move one day on with it:
  // MO,WE becomes Tuesday and Thursday, 3 and 5 when Sunday is 1. The rule text itself keeps the
  // days as they were written.
  const CalendarEvent expected{
      .id = "ics_" + sha256_hex("u1").substr(0, 16),
      .title = "Họp, tuần\nnày; \\n \\x\\",
      .description = "Vào:\nhttps://meet.google.com/abc\nnhé",
      .recurrence_type = "weekly",
      .start_date = "2025-03-04",
      .event_time = "03:00",
      .weekdays = {3, 5},  // Monday and Wednesday evening in UTC
      .recurring_limit = 4,
      .rrule = "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=4",
      .location = "Huế",
      .meeting_url = "https://meet.google.com/abc",
  };
  // The later SUMMARY replaces the earlier one. A line break followed by a space or a tab is a
  // fold and vanishes, even in the middle of a word or an address. An escaped backslash before n
  // stays a backslash and an n, while an unknown escape and a backslash at the end are kept as
  // they are. The alarm's DESCRIPTION must not overwrite the event's, and a line without a colon
  // is passed over.
  EXPECT_EQ(json::to_text(read_one(
                R"(UID:u1|SUMMARY:old|SUMMARY;LANGUAGE=vi:Họp\, tu| ần\Nnày\; \\n \x\|)"
                "DESCRIPTION:Vào:\\nhttps://meet.goo\n\tgle.com/abc\\nnhé|BEGIN:VALARM|DESCRIPTION:ring|END:VALARM|"
                R"(LOCATION;ALTREP="http://a.example":Huế|no colon|DTSTART:20250303T200000Z|)"
                "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=4")),
            json::to_text(expected));
}

TEST(IcsImport, LeavesOutFragmentsAndChangedInstancesOfAKnownSeries) {
  // The instance of "a" comes before its series in the text and is still dropped, so the decision
  // needs the whole text. "b" has no series here, so both of its changed instances stay. A block
  // that is not closed and one that holds nothing but a UID give no event.
  const auto events =
      events_from_ics("SUMMARY:outside\nBEGIN:VEVENT\nSUMMARY:never closed\n" + vevent("UID:empty") +
                          vevent("UID:a|RECURRENCE-ID:20250302|SUMMARY:moved") + vevent("UID:a|SUMMARY:series") +
                          vevent("UID:b|RECURRENCE-ID:20250302|SUMMARY:b1") +
                          vevent("UID:b|RECURRENCE-ID:20250303|SUMMARY:b2") + "BEGIN:VEVENT\nSUMMARY:cut",
                      FakeClock());
  const auto title = [](const char* text) { return Field(&CalendarEvent::title, text); };
  ASSERT_THAT(events, ElementsAre(title("series"), title("b1"), title("b2")));
  // Both instances share the UID "b", yet their ids differ from each other and from the id the
  // series would get. Otherwise saving one would replace another.
  EXPECT_EQ((std::set{events[1].id, events[2].id, read_one("UID:b|SUMMARY:series").id}).size(), 3u);
}

struct StoredIcs : testing::Test, TestApp {};

TEST_F(StoredIcs, ImportingAgainKeepsWhatTheUserAdded) {
  // The id is derived from the UID, so the second import below reaches the same row. The returned
  // count includes updated events, hence 1 both times.
  EXPECT_EQ(must(import_ics_text(db(), vevent("UID:u1|SUMMARY:old"), clock)), 1u);
  CalendarEvent event = must(db().list_events()).at(0);
  // The imported text carries none of these fields, so an import that simply replaced the row
  // would wipe them.
  event.icon_key = event.color = event.email_list = event.mobile_list = event.google_event_id =
      event.google_calendar_id = "own";
  event.is_locked = true;
  event.attachments = {{.file_name = "a.pdf"}};
  // Takes over the event as the store returns it, so that the comparison at the end covers
  // whatever saving filled in.
  event = must(db().save_event(event));

  EXPECT_EQ(must(import_ics_text(db(), vevent("UID:u1|SUMMARY:new"), clock)), 1u);
  event.title = "new";
  EXPECT_THAT(must(db().list_events()), ElementsAre(event));
}

TEST_F(StoredIcs, OurOwnExportBringsBackOnlyTheEventsThatAreGone) {
  // Lunar calendar, icon and colour do not survive the trip through calendar text. Importing the
  // file over the stored event would lose them, which is why an event that still exists is left
  // alone and not counted.
  const CalendarEvent kept[] = {
      must(db().save_event({.id = "gio",
                            .title = "Giỗ",
                            .calendar_type = "lunar",
                            .recurrence_type = "yearly",
                            .start_date = "2025-03-10",
                            .icon_key = "incense",
                            .color = "#aa0000"})),
      must(db().save_event({.id = "hop", .title = "Họp", .start_date = "2025-07-15", .is_all_day = true})),
  };
  const std::string file = call_for<std::string>("export_ics_text");
  const auto import = [&] { return must(call_for_text("import_ics_text", {{"icsText", file}})); };
  EXPECT_EQ(import(), "0");
  EXPECT_THAT(must(db().list_events()), ElementsAre(kept[0], kept[1]));

  must(db().delete_event("hop"));
  EXPECT_EQ(import(), "1");
  const auto events = must(db().list_events());
  // The exported UID is the id followed by "@orvane.invalid", so the deleted event returns under
  // its old id instead of a hashed one.
  ASSERT_THAT(events, ElementsAre(kept[0], Field(&CalendarEvent::id, "hop")));
  EXPECT_EQ(fmt::format("{} {} {}", events[1].title, events[1].start_date, events[1].is_all_day),
            "Họp 2025-07-15 true");
  // Only a UID that is exactly of our form names an id.
  EXPECT_EQ(read_one("UID:@orvane.invalid|SUMMARY:x").id, "ics_" + sha256_hex("@orvane.invalid").substr(0, 16));
  // More text after the suffix makes this a foreign UID. It is hashed whole and so cannot be taken
  // for the stored event "hop".
  EXPECT_EQ(read_one("UID:hop@orvane.invalid.example|SUMMARY:x").id,
            "ics_" + sha256_hex("hop@orvane.invalid.example").substr(0, 16));
}

TEST_F(StoredIcs, AFailedSaveIsSkippedAloneAndAnOversizedTextRefused) {
  // The trigger makes SQLite refuse just the rows titled 'bad', which lets one save fail among
  // others that work.
  run_sql(*this,
          "CREATE TRIGGER picky BEFORE INSERT ON events WHEN new.title = 'bad' BEGIN SELECT RAISE(ABORT, 'no'); END");
  std::string text = vevent("SUMMARY:one") + vevent("SUMMARY:bad") + vevent("SUMMARY:two");
  // Pads the text to exactly the limit, which is still accepted; one more byte is refused. The
  // padding is a line without a colon and adds no event.
  text.resize(most_import_bytes, 'x');
  EXPECT_EQ(error_of(import_ics_text(db(), text + "x", clock)), "Tệp lịch (.ics) vượt quá giới hạn 25 MB.");
  EXPECT_EQ(must(import_ics_text(db(), text, clock)), 2u);
  EXPECT_EQ(must(db().list_events()).size(), 2u);
  // With nothing stored at all the caller gets the database's error. Above, two events were
  // stored, so the failed one only lowered the count.
  EXPECT_EQ(error_of(import_ics_text(db(), vevent("SUMMARY:bad"), clock)), "SQLite execute error: no");
}

// While it lasts, SQLite opens its files on a disk that grows no file beyond a size, as a full disk does.
class SmallDisk {
 public:
  SmallDisk() {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "small-disk";
    // SQLite allocates szOsFile bytes for each open file. Asking for a pointer more than the real
    // layer needs leaves room to remember the file's original methods.
    vfs.szOsFile = methods_at() + static_cast<int>(sizeof(const sqlite3_io_methods*));
    vfs.xOpen = &open;
    // The 1 makes this the default layer, which SQLite uses for connections that name no other.
    sqlite3_vfs_register(&vfs, 1);
  }
  ~SmallDisk() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
  }
  // For files opened from now on.
  void fill(sqlite3_int64 bytes) { largest = bytes; }

 private:
  // Rounds the real size up to a multiple of 16 so that the pointer behind it is aligned: 120
  // stays below 128, and 128 stays 128.
  static int methods_at() { return (real->szOsFile + 15) / 16 * 16; }
  static const sqlite3_io_methods*& real_methods(sqlite3_file* file) {
    return *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) + methods_at());
  }
  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    const int status = real->xOpen(real, name, file, flags, out_flags);
    // SQLite calls a file's methods only where pMethods is set, so there is nothing to replace on
    // a file without them.
    if (status == SQLITE_OK && file->pMethods) {
      // Journals and databases have methods of their own.
      const std::lock_guard held(lock);
      // The original methods are saved before pMethods is replaced. The other way round, write()
      // would find itself there and call itself without end.
      real_methods(file) = file->pMethods;
      // One altered copy serves all files with the same original methods. Open files point into
      // this map, which works because std::map does not move its elements when others are added.
      sqlite3_io_methods& ours = methods[file->pMethods];
      ours = *file->pMethods;
      ours.xWrite = &write;
      file->pMethods = &ours;
    }
    return status;
  }
  static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    // Refuses the whole write, not just the part beyond the limit: with a limit of 100, ten bytes
    // at offset 90 pass and eleven do not. The limit is looked up on every write, so files that
    // are already open are held to it as well.
    if (offset + size > largest) return SQLITE_FULL;
    return real_methods(file)->xWrite(file, bytes, size, offset);
  }

  // The members are static because SQLite calls open() and write() as plain functions, with no
  // object to look in.
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline std::mutex lock;
  static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods;
  static inline std::atomic<sqlite3_int64> largest = INT64_MAX;
};

TEST(IcsImportOnAFullDisk, AnswersWhyNothingWasStored) {
  // Declared first so that the database opens its files through it, and destroyed last, after the
  // database has closed them.
  SmallDisk disk;
  const TempDir data;
  const FakeClock clock;
  const auto db = must(Database::open(data.path(), {0, 0, 1920, 1040}, clock));
  // Room for a few events, not for ten thousand.
  std::uint64_t used = 0;
  // The limit applies to each file separately, so it is measured from the largest one.
  for (const Path& file : list_folder(data.path())) used = std::max(used, size_of_file(file).value_or(0));
  disk.fill(static_cast<sqlite3_int64>(used) + 64 * 1024);
  std::string text;
  for (int i = 0; i < 10'000; ++i) text += vevent(fmt::format("UID:{0}|SUMMARY:Sự kiện {0}|DTSTART:20250301T0930", i));
  EXPECT_EQ(error_of(import_ics_text(*db, text, clock)), "SQLite execute error: database or disk is full");
  // The events that did fit are gone too: an import that runs out of space leaves nothing behind.
  EXPECT_THAT(must(db->list_events()), testing::IsEmpty());
}

std::string exported(const CalendarEvent& event) {
  // Only whole CRLF pairs become "|", so a lone CR or LF that slipped out of a value would remain
  // and spoil the comparison.
  return replace_all(export_events_to_ics({&event, 1}, FakeClock()), "\r\n", "|");
}

TEST(IcsExport, WritesAWholeCalendarThatNoValueCanBreakOutOf) {
  // Line breaks are dropped from the UID and written as \n in the title, and the rule that
  // contains one is left out entirely. Without a duration the event ends 15 minutes after it
  // starts.
  EXPECT_EQ(exported({.id = "a\r\nX:1",
                      .title = "a;b,c\\d\r\ne\r",
                      .description = " ",
                      .start_date = "2025-03-01",
                      .event_time = "07:30",
                      .rrule = "RRULE:FREQ=HOURLY\nX:2",
                      .location = "Huế"}),
            "BEGIN:VCALENDAR|VERSION:2.0|PRODID:-//OrvanePro//VN Desktop Calendar 2.3//VI|CALSCALE:GREGORIAN|"
            "BEGIN:VEVENT|UID:aX:1@orvane.invalid|DTSTAMP:20250615T020000Z|DTSTART:20250301T073000|"
            R"(DTEND:20250301T074500|SUMMARY:a\;b\,c\\d\ne|DESCRIPTION: |LOCATION:Huế|)"
            "END:VEVENT|END:VCALENDAR|");
}

TEST(IcsExport, WritesARuleThatGivesOurDaysAndReadsBackAsTheSameEvent) {
  // A rule that does not read is written as the fields say.
  const std::tuple<std::string_view, std::string_view, bool> cases[] = {
      {"DTSTART:20250301T093000|RRULE:FREQ=INVALID_TYPE", "", true},
      {"DTSTART:20250301T093000|DTEND:20250303T100000|RRULE:FREQ=HOURLY;UNTIL=20250303",
       "FREQ=DAILY;UNTIL=20250303T235959", false},
      {"DTSTART:20250131T093000|RRULE:FREQ=MONTHLY", "FREQ=MONTHLY;BYMONTHDAY=-1", true},
      {"DTSTART;VALUE=DATE:20240229|RRULE:FREQ=YEARLY;COUNT=3", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1;COUNT=3", true},
  };
  // The rule text is not among the fields, since the export may word the same rule differently.
  const auto fields = [](const CalendarEvent& e) {
    return fmt::format("{} {} {} {} {} {}", e.recurrence_type, e.start_date, e.event_time, e.is_all_day, e.end_date,
                       e.recurring_limit);
  };
  for (const auto& [lines, rule, comes_back] : cases) {
    const CalendarEvent imported = read_one(lines);
    const std::string text = exported(imported);
    // For an empty rule the text must end right after SUMMARY, which shows that no RRULE was
    // written.
    EXPECT_THAT(text, testing::EndsWith(rule.empty() ? "|SUMMARY:|END:VEVENT|END:VCALENDAR|"
                                                     : fmt::format("|RRULE:{}|END:VEVENT|END:VCALENDAR|", rule)))
        << lines;
    if (!comes_back) continue;
    EXPECT_EQ(fields(events_from_ics(replace_all(text, "|", "\r\n"), FakeClock()).at(0)), fields(imported)) << lines;
  }
}

TEST(IcsExport, WritesTimesAndRules) {
  // From 1 to 5 March there are five days. A limit of 4 ends the series sooner and is written as
  // COUNT; a limit of 6 would run past the end date, so UNTIL is written instead. The format does
  // not allow both in one rule. The first day of lunar 2025 is written as its solar date, 29
  // January. An all-day end moves one day on, through the leap day where there is one.
  const std::pair<CalendarEvent, std::string> cases[] = {
      {{.start_date = "2025-03-01", .event_time = " ", .duration_minutes = 60},
       "DTSTART:20250301T090000|DTEND:20250301T100000|SUMMARY:"},
      {{.start_date = "2024-12-31", .event_time = "23:50", .duration_minutes = 30}, "DTEND:20250101T002000|SUMMARY:"},
      {{.start_date = "2025-3-1", .event_time = "7:05"}, "DTSTART:20250301T070500|DTEND:20250301T072000|SUMMARY:"},
      {{.start_date = "abc"}, "DTSTART:abcT090000|SUMMARY:"},
      {{.start_date = "2024-02-28", .is_all_day = true},
       "DTSTART;VALUE=DATE:20240228|DTEND;VALUE=DATE:20240229|SUMMARY:"},
      {{.start_date = "2024-02-28", .end_date = "2024-03-01", .is_all_day = true},
       "DTEND;VALUE=DATE:20240302|SUMMARY:"},
      {{.start_date = "2024-02-28", .end_date = "2024-03-01"}, "RRULE:FREQ=DAILY;UNTIL=20240301T235959"},
      {{.calendar_type = "lunar",
        .recurrence_type = "yearly",
        .leap_rule = "on_leap",
        .start_date = "2025-01-01",
        .is_all_day = true,
        .recurring_limit = 3},
       "DTSTART;VALUE=DATE:20250129|DTEND;VALUE=DATE:20250130|SUMMARY:|RRULE:FREQ=YEARLY"},
      {{.recurrence_type = "weekly", .start_date = "2025-03-03", .rrule = "RRULE:FREQ=WEEKLY;INTERVAL=2"},
       "RRULE:FREQ=WEEKLY;INTERVAL=2"},
      {{.recurrence_type = "daily", .start_date = "2025-03-01", .end_date = "2025-03-05", .recurring_limit = 4},
       "RRULE:FREQ=DAILY;COUNT=4"},
      {{.recurrence_type = "daily", .start_date = "2025-03-01", .end_date = "2025-03-05", .recurring_limit = 6},
       "RRULE:FREQ=DAILY;UNTIL=20250305T235959"},
  };
  for (const auto& [event, lines] : cases) {
    // Each case gives only the last lines of the event; the "|" in front makes sure that the first
    // of them is matched from its beginning.
    EXPECT_THAT(exported(event), testing::EndsWith("|" + lines + "|END:VEVENT|END:VCALENDAR|"));
  }
}

}  // namespace
}  // namespace orvane
