#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "db/database.h"
#include "platform/file_system.h"
#include "support/fake_clock.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace testing;

// The numbered steps of an endless script. Each saves or deletes one of a few events and notes.
struct Step {
  explicit Step(int number) : tag(std::to_string(number)) {
    std::mt19937 random(number);
    on_event = random() % 2;
    id = (on_event ? "event " : "note ") + std::to_string(random() % 3);
    deletes = random() % 4 == 0;
  }
  std::string tag, id;
  bool on_event, deletes;
};

// What is stored under each id: the tags of its record and of its three attachments, or that it was deleted.
using State = std::map<std::string, std::string>;

State state_after(int steps) {
  State state;
  for (int number = 0; number < steps; ++number) {
    const Step step(number);
    state[step.id] = step.deletes ? "deleted" : fmt::format("{0} {0} {0} {0}", step.tag);
  }
  return state;
}

template <typename Record>
void describe(const std::vector<Record>& records, State& state) {
  for (const Record& record : records) {
    std::string& text = state[record.id] = record.title;
    for (const auto& attachment : record.attachments) {
      text += " " + read_file(path_from_text(attachment.file_path)).value_or("(file lost)");
    }
  }
}

State state_of(Database& db) {
  State state;
  for (const auto& [id, time] : must(db.load_drive_deleted_ids())) state[id] = "deleted";
  describe(must(db.list_events()), state);
  describe(must(db.list_notes()), state);
  state.erase("welcome_note");
  return state;
}

struct Kill : testing::Test {
  std::unique_ptr<Database> open() { return must(Database::open(dir.path(), {0, 0, 1920, 1040}, clock)); }

  template <typename Record>
  Record record_of(const Step& step) {
    Record record{.id = step.id, .title = step.tag};
    for (int index = 0; index < 3; ++index) {
      const Path file = dir.write(fmt::format("attachments/{}-{}", step.tag, index), step.tag);
      record.attachments.push_back({.file_path = path_text(file)});
    }
    return record;
  }

  // Writes one byte for each step that has been answered.
  [[noreturn]] void work_until_killed(int first, int answers) noexcept {
    const auto db = open();
    for (int number = first;; ++number) {
      const Step step(number);
      if (step.deletes) {
        must(step.on_event ? db->delete_event(step.id) : db->delete_note(step.id));
      } else if (step.on_event) {
        must(db->save_event(record_of<CalendarEvent>(step)));
      } else {
        must(db->save_note(record_of<StickyNote>(step)));
      }
      if (write(answers, "+", 1) != 1) _exit(1);
    }
  }

  TempDir dir;
  FakeClock clock;
};

TEST_F(Kill, AtAnyMomentLeavesEveryAnsweredWriteAndNoHalfOfAnother) {
  std::mt19937 random(1);
  int done = 0;
  for (int round = 0; round < 60; ++round) {
    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) work_until_killed(done, answers[1]);
    close(answers[1]);

    // Some rounds end while the database is still being opened.
    char answer = 0;
    for (int wanted = round % 6; wanted > 0 && read(answers[0], &answer, 1) == 1; --wanted) ++done;
    usleep(random() % 3000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    while (read(answers[0], &answer, 1) == 1) ++done;
    close(answers[0]);

    const auto db = open();
    const State found = state_of(*db);
    // The step under way may have been stored without being answered.
    if (found != state_after(done)) ++done;
    ASSERT_EQ(found, state_after(done)) << "round " << round;
    ASSERT_TRUE(db->passes_quick_check());
  }
  EXPECT_FALSE(path_exists(dir / "logs")) << "a kill was taken for damage";
}

// A start beside the last backup without the database file, killed while it keeps that backup aside: the next start
// still tells where the calendar went.
TEST_F(Kill, WhileALostFileIsTakenCareOfLeavesTheNoticeToTheNextStart) {
  std::mt19937 random(2);
  const Path folder = dir / "auto_backups";
  for (int round = 0; round < 40; ++round) {
    std::filesystem::remove_all(dir.path());
    dir.write("auto_backups/Orvane_Latest_Backup.json", "Giỗ ông");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      open();
      _exit(0);
    }
    usleep(random() % 4000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const auto notices = must(open()->start_notices());
    std::vector<std::string> kept;
    for (const Path& file : list_folder(folder)) {
      if (read_file(file).value_or("") == "Giỗ ông") kept.push_back(path_text(file.filename()));
    }
    ASSERT_THAT(kept, ElementsAre(StartsWith("Orvane_Latest_Backup.truoc-"))) << "round " << round;
    ASSERT_THAT(notices, ElementsAre(AllOf(Field(&StartNotice::text, HasSubstr(kept[0])),
                                           Field(&StartNotice::kept_backup, EndsWith(kept[0])))))
        << "round " << round;
  }
}

}  // namespace
}  // namespace orvane
