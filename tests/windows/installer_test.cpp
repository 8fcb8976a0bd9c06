/*
 * Runs the built installer and uninstaller silently over a running program, and reads the version,
 * icons and manifest out of the built executable. The installation is judged from outside: by
 * registry entry, shortcut, files and exit codes, and by what the restarted program answers.
 */
#include <shlobj.h>

#include "base/product.h"
#include "json/json.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/windows/win32.h"
#include "program.h"
#include "support/results.h"

namespace orvane {
namespace {

using Installer = ProgramTest;

bool is_listed_as_installed() {
  // Without a buffer the call only tells whether the value exists as a string.
  return RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane Pro)",
                      L"UninstallString", RRF_RT_REG_SZ, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

Path shortcut() {
  wchar_t programs[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, 0, programs);
  return Path(programs) / "Orvane Pro.lnk";
}

TEST_F(Installer, ReplacesARunningProgramAndUninstallsAllButTheUsersData) {
  const Path home = program.parent_path();
  Page hub = start();
  EXPECT_EQ(hub.call("plugin:app/bundle_type"), nullptr);
  hub.call("save_contact_group", R"({"group":{"id":"g","name":"Họ ngoại"}})");

  // NSIS wants /D last and without quotes, even when the path has spaces, as this one does.
  EXPECT_EQ(Process(built_file("orvane-setup.exe"), "/S /D=" + path_text(home)).wait_for_exit(), 0u);
  // The program that was running must have ended by itself with 0; a killed one would hardly give
  // that status.
  EXPECT_EQ(process->wait_for_exit(), 0u);
  EXPECT_TRUE(is_listed_as_installed());
  EXPECT_TRUE(is_file(shortcut()));

  place_stand_in();  // a release's installer brings the real loader
  hub = start();
  EXPECT_EQ(hub.call("plugin:app/bundle_type"), "nsis");
  EXPECT_THAT(json::to_text(hub.call("list_contact_groups")), testing::HasSubstr("Họ ngoại"));

  const auto desktop = make_system_desktop();
  // Gives the uninstaller a startup entry to remove, which is checked below.
  must(desktop->set_run_at_startup(true));
  // It goes on in a copy of itself.
  EXPECT_EQ(Process(home / "uninstall.exe", "/S").wait_for_exit(), 0u);
  // The exit of the first process therefore does not mean that the work is done, so the registry
  // entry is polled. The file checks below do not wait, and rely on the entry going after the
  // files.
  wait_until("the uninstaller", [] { return !is_listed_as_installed(); });
  EXPECT_EQ(process->wait_for_exit(), 0u);
  EXPECT_FALSE(path_exists(program) || path_exists(loader()) || path_exists(shortcut()));
  EXPECT_FALSE(desktop->is_run_at_startup());
  EXPECT_TRUE(is_file(must(app_data_folder()) / "orvane.db"));
}

TEST(ProgramFile, CarriesItsVersionIconAndManifest) {
  const Path file = built_file("orvane.exe");
  std::string block(GetFileVersionInfoSizeW(file.c_str(), nullptr), '\0');
  ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  const auto version_text = [&](const std::wstring& name) {
    void* text = nullptr;
    UINT size = 0;
    VerQueryValueW(block.data(), (LR"(\StringFileInfo\042A04B0\)" + name).c_str(), &text, &size);
    // The text lies inside `block` and is converted before the lambda returns.
    return text ? from_wide(static_cast<wchar_t*>(text)) : "";
  };
  EXPECT_EQ(version_text(L"ProductName"), product::name);
  EXPECT_EQ(version_text(L"FileVersion"), product::version);
  EXPECT_EQ(version_text(L"LegalCopyright"), "© Orvane Studio");

  // Mapped as data only, so none of the program's code runs.
  const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  const auto resource = [&](LPCWSTR type, WORD id) {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    // Copied into a string, which stays valid after FreeLibrary. A resource that is not found
    // gives an empty string, and the expectations below then fail.
    return found ? std::string(static_cast<char*>(LoadResource(module, found)), SizeofResource(module, found)) : "";
  };
  EXPECT_THAT(resource(RT_MANIFEST, 1), testing::HasSubstr("PerMonitorV2"));
  // A header of 6 bytes, then 14 for each image, starting with its width; 0 stands for 256.
  const std::string icons = resource(RT_GROUP_ICON, 32512);
  std::vector<int> widths;
  // Seven images make 6 + 7 * 14 = 104 bytes, read at 6, 20 and so on up to 90. The cast keeps 128
  // from turning negative where char is signed.
  for (std::size_t at = 6; at < icons.size(); at += 14) widths.push_back(static_cast<BYTE>(icons[at]));
  EXPECT_THAT(widths, testing::UnorderedElementsAre(16, 24, 32, 48, 64, 128, 0));
  FreeLibrary(module);
}

}  // namespace
}  // namespace orvane
