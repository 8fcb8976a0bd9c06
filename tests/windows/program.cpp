#include "program.h"

#include "base/product.h"
#include "base/text.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/results.h"

namespace orvane {
namespace {

// These tests empty the data folder and run the installer, which only the prefix of scripts/sandbox is there for.
bool is_in_sandbox() {
  // An unset variable gives an empty text and so counts as outside.
  return environment_variable("WINEPREFIX").value_or("").ends_with("/build/wine");
}

void remove_data() {
  std::filesystem::remove_all(must(app_data_folder()));
  std::filesystem::remove_all(must(local_data_folder()));
}

// Leaves out a line that is still being written.
std::vector<std::string> lines_of(const Path& journal) {
  const std::string text = read_file(journal).value_or("");
  const auto lines = split(text, '\n');
  // The last piece is either unfinished or the empty one after the final newline: "a\nb\npa" and
  // "a\nb\n" both give a and b. This needs `split` to return at least one piece even for a missing
  // journal, which is read as empty text.
  return {lines.begin(), lines.end() - 1};
}

}  // namespace

Path built_file(std::string_view name) {
  return must(executable_path()).replace_filename(path_from_text(name));
}

Page::Page(Path journal, const std::string& title) : journal_(std::move(journal)), window_(wait_for_window(title)) {
  // Nothing is forgotten yet, so a page that loaded before this object existed is found too.
  wait_for("loaded ");
}

void Page::order(std::vector<std::string> words) const {
  std::string text = join(words, "\t");
  COPYDATASTRUCT data{0, static_cast<DWORD>(text.size()), text.data()};
  const HWND view = FindWindowExW(window_, nullptr, L"StandInView", nullptr);
  if (!view) throw std::runtime_error("the window has no web view");
  // SendMessageW returns only after the view has handled the message, so the local text lives long
  // enough.
  SendMessageW(view, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

int Page::send(const std::string& command, const std::string& arguments, const std::string& source) {
  // Shared by all pages and runs of the test process, so an answer cannot be taken for that of
  // another call.
  static int last_id = 0;
  std::vector<std::string> words{"post",
                                 fmt::format(R"({{"id":{},"cmd":"{}","args":{}}})", ++last_id, command, arguments)};
  if (!source.empty()) words.push_back(source);
  order(words);
  return last_id;
}

json::Value Page::try_call(const std::string& command, const std::string& arguments, const std::string& source) {
  // For call 7 the wait is for `posted {"id":7,` and may return `"ok":[]}`; the brace put in front
  // makes it a whole object again. The comma keeps 7 from matching 70.
  return must(json::parse("{" + wait_for(fmt::format(R"(posted {{"id":{},)", send(command, arguments, source)))));
}

json::Value Page::call(const std::string& command, const std::string& arguments) {
  json::Value answer = try_call(command, arguments);
  if (answer.contains("error")) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
  return answer["ok"];
}

void Page::listen(const std::string& event) {
  call("plugin:event/listen", fmt::format(R"({{"event":"{}"}})", event));
}

std::vector<std::string> Page::history() const {
  // Each line starts with the window's handle in decimal. The tab belongs to the prefix, so handle
  // 12 does not match 123.
  const std::string own = fmt::format("{}\t", reinterpret_cast<std::uintptr_t>(window_));
  const auto lines = lines_of(journal_);
  std::vector<std::string> history;
  for (std::size_t index = forgotten_; index < lines.size(); ++index) {
    if (lines[index].starts_with(own)) history.push_back(lines[index].substr(own.size()));
  }
  return history;
}

void Page::forget() {
  // Counts the finished lines of all windows, as `history` does. A line still being written counts
  // as new later.
  forgotten_ = lines_of(journal_).size();
}

std::string Page::wait_for(const std::string& start) const {
  std::string rest;
  wait_until(start, [&] {
    // Reads the journal anew at each poll and stops at the first match. Nothing is consumed: the
    // same line satisfies later waits until `forget`.
    return std::ranges::any_of(history(), [&](const std::string& line) {
      if (line.starts_with(start)) rest = line.substr(start.size());
      return line.starts_with(start);
    });
  });
  return rest;
}

void ProgramTest::SetUp() {
  ASSERT_TRUE(is_in_sandbox()) << "run these with ./dev test wine";
  remove_data();
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(built_file("orvane.exe"), program);
  place_stand_in();
  must(set_environment_variable("STAND_IN_JOURNAL", path_text(journal())));
  must(set_environment_variable("STAND_IN_FAULT", std::nullopt));
}

void ProgramTest::TearDown() {
  // GoogleTest calls TearDown even after a failed assertion in SetUp, so the data needs this
  // second guard.
  if (!is_in_sandbox()) return;
  // Ended first, so that the journal is complete and no file of the program is in use below.
  process.reset();
  set_left_button(false);
  EXPECT_THAT(lines_of(journal()), testing::Each(testing::Not(testing::HasSubstr("\tfault: "))));
  remove_data();
}

void ProgramTest::place_stand_in() const {
  // `copy_file` fails when the target exists.
  std::filesystem::remove(loader());
  std::filesystem::copy_file(path_from_text("Z:" STAND_IN_LOADER), loader());
}

Page ProgramTest::start(const std::string& arguments) {
  process.reset();
  // Looks at the previous run's faults now, because the next line deletes their journal.
  EXPECT_EQ(count_in_journal("\tfault: "), 0);
  std::filesystem::remove(journal());
  process.emplace(program, arguments);
  Page hub = page(std::string(product::hub_title));
  hub.call("plugin:app/version");
  return hub;
}

void ProgramTest::quit(Page& hub) {
  // Sent without waiting for an answer, as the program may end before giving one.
  hub.send("quit_app");
  EXPECT_EQ(process->wait_for_exit(), 0u);
}

int ProgramTest::count_in_journal(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines_of(journal()), [&](auto& line) { return contains(line, text); }));
}

}  // namespace orvane
