#pragma once

#include <gmock/gmock.h>

#include "desktop.h"
#include "json/value.h"
#include "support/temp_dir.h"

namespace orvane {

// A file of the build, which lies beside the tests' own program.
Path built_file(std::string_view name);

// Plays the page of one window through the stand-in web view, and reads what the program did to that view.
class Page {
 public:
  // Waits until the window with this title has loaded a page.
  Page(Path journal, const std::string& title);

  HWND window() const { return window_; }

  void order(std::vector<std::string> words) const;
  // {"ok": ...} or {"error": ...}. `source` is the calling document, where it is not the one that is shown.
  json::Value try_call(const std::string& command, const std::string& arguments = "{}", const std::string& source = {});
  json::Value call(const std::string& command, const std::string& arguments = "{}");
  // Does not wait for the answer, and gives the call's number.
  int send(const std::string& command, const std::string& arguments = "{}", const std::string& source = {});
  void listen(const std::string& event);

  // What has happened since the last `forget`.
  std::vector<std::string> history() const;
  void forget();
  // The rest of the first such line of the history.
  std::string wait_for(const std::string& start) const;

 private:
  Path journal_;
  HWND window_;
  std::size_t forgotten_ = 0;
};

// Runs a copy of orvane.exe that has the stand-in beside it, on an empty data folder.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void place_stand_in() const;
  // Gives the hub, once the setup sequence has ended.
  Page start(const std::string& arguments = {});
  void quit(Page& hub);
  Page page(const std::string& title) const { return Page(journal(), title); }
  // Of the whole run, whatever the window.
  int count_in_journal(std::string_view text) const;

  Path journal() const { return folder / "journal.txt"; }
  Path loader() const { return program.parent_path() / "WebView2Loader.dll"; }

  TempDir folder;
  Path program = folder / "Lịch vạn niên/orvane.exe";
  std::optional<Process> process;
};

}  // namespace orvane
