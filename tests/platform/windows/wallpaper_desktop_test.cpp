/*
 * Puts windows of its own in the place of Explorer's, embeds a wallpaper window among them and
 * checks parents, stacking order and position. Explorer builds the fake desktop and adds to it
 * when its Progman receives a certain message; Embedding owns the wallpaper and sees that one test
 * at a time has a Progman. When an Explorer goes out of scope, a wallpaper embedded in it is
 * destroyed too, which is how a restart is played.
 */
#include "platform/wallpaper_desktop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "support/results.h"

namespace orvane {
namespace {

constexpr Rect screen{0, 0, 1000, 700};
// Wherever the desktop's windows lie, the wallpaper has to end up on the screen's rectangle.
constexpr Rect desktop_area{-200, -50, 1400, 900};

HWND make_window(const wchar_t* class_name, HWND parent = nullptr, WNDPROC procedure = DefWindowProcW) {
  const WNDCLASSW window_class{.lpfnWndProc = procedure, .lpszClassName = class_name};
  RegisterClassW(&window_class);
  return CreateWindowW(class_name, L"", WS_VISIBLE | (parent ? WS_CHILD : WS_POPUP), desktop_area.x, desktop_area.y,
                       desktop_area.width, desktop_area.height, parent, nullptr, nullptr, nullptr);
}

void put_behind(HWND window, HWND other) {
  SetWindowPos(window, other, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Rect bounds_of(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Explorer's windows. As the real one does, it makes its WorkerW only when asked.
struct Explorer {
  // Windows11 puts the worker inside Progman beside the icons. Classic makes two top-level WorkerW
  // windows, one that takes the icons and one behind it for the wallpaper. WithoutWorker answers
  // with none.
  enum Layout { Windows11, Classic, WithoutWorker };

  explicit Explorer(Layout wanted) : layout(wanted) { running = this; }
  ~Explorer() {
    // Destroying a window takes its children along, so icons needs no call of its own. A null
    // handle only makes the call fail.
    for (HWND window : {worker, icon_host, progman}) DestroyWindow(window);
    running = nullptr;
  }

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    // Each request is counted, but only the first makes windows, so asking again adds no second
    // worker.
    if (message == 0x052C && ++running->requests == 1) running->split();
    return DefWindowProcW(window, message, first, second);
  }

  void split() {
    if (layout == Windows11) worker = make_window(L"WorkerW", progman);
    if (layout != Classic) return;
    worker = make_window(L"WorkerW");
    icon_host = make_window(L"WorkerW");
    SetParent(icons, icon_host);
    // Embedding has to show the worker again, or the wallpaper in it would stay unseen.
    ShowWindow(worker, SW_HIDE);
    put_behind(icon_host, HWND_TOP);
    put_behind(worker, HWND_BOTTOM);
  }

  static inline Explorer* running = nullptr;
  const Layout layout;
  int requests = 0;
  HWND progman = make_window(L"Progman", nullptr, procedure);
  HWND icons = make_window(L"SHELLDLL_DefView", progman);
  HWND icon_host = nullptr;
  HWND worker = nullptr;
};

// Takes turns with the other tests of this file, which would find each other's Progman.
struct Embedding : testing::Test {
  void SetUp() override {
    WaitForSingleObject(turn, INFINITE);
    // With the turn taken, no other test of this file can own the Progman found here. A skip still
    // runs TearDown, which hands the turn back.
    if (FindWindowW(L"Progman", nullptr)) GTEST_SKIP() << "a real Explorer is running";
  }
  void TearDown() override {
    DestroyWindow(window);
    ReleaseMutex(turn);
    CloseHandle(turn);
  }

  Result<std::string> embed() { return desktop->embed_in_desktop(reinterpret_cast<NativeWindow>(window), screen); }
  bool is_embedded() { return desktop->is_embedded(reinterpret_cast<NativeWindow>(window)); }

  HANDLE turn = CreateMutexW(nullptr, false, L"Local\\OrvaneEmbeddingTests");
  std::unique_ptr<WallpaperDesktop> desktop = make_system_wallpaper_desktop();
  HWND window = make_window(L"Wallpaper");
};

TEST_F(Embedding, OnWindows11LiesBetweenTheIconsAndTheWorker) {
  Explorer explorer(Explorer::Windows11);
  EXPECT_FALSE(is_embedded());
  EXPECT_EQ(embed(), "win11-progman");
  EXPECT_EQ(GetWindow(explorer.icons, GW_HWNDNEXT), window);
  EXPECT_EQ(GetWindow(window, GW_HWNDNEXT), explorer.worker);
  // A child is placed relative to its parent: with Progman at -200, -50 the wallpaper must go to
  // 200, 50 inside it to reach 0, 0 on the screen.
  EXPECT_EQ(bounds_of(window), screen);
  EXPECT_TRUE(is_embedded());

  // On top it would cover the icons; at the bottom the worker would cover it.
  for (HWND wrong_place : {HWND_TOP, HWND_BOTTOM}) {
    put_behind(window, wrong_place);
    EXPECT_FALSE(is_embedded());
    must(embed());
    EXPECT_TRUE(is_embedded());
  }
  // embed() has run three times, so at least one run managed without a request.
  EXPECT_EQ(explorer.requests, 2);

  desktop->remove_from_desktop(reinterpret_cast<NativeWindow>(window));
  EXPECT_FALSE(IsWindowVisible(window) || IsChild(explorer.progman, window));
}

TEST_F(Embedding, InTheClassicLayoutGoesIntoTheWorkerBehindTheIcons) {
  Explorer explorer(Explorer::Classic);
  EXPECT_EQ(embed(), "classic-workerw");
  EXPECT_EQ(GetParent(window), explorer.worker);
  EXPECT_EQ(bounds_of(window), screen);
  EXPECT_TRUE(is_embedded());
  ShowWindow(explorer.worker, SW_HIDE);
  EXPECT_FALSE(is_embedded());
}

TEST_F(Embedding, FindsTheNewDesktopAfterExplorerRestarts) {
  {
    Explorer explorer(Explorer::WithoutWorker);
    EXPECT_EQ(embed(), "classic-workerw");
    // With no worker, Progman itself becomes the parent, under the same name as in the classic
    // layout.
    EXPECT_EQ(GetParent(window), explorer.progman);
    EXPECT_TRUE(is_embedded());
  }
  EXPECT_TRUE(desktop->is_destroyed(reinterpret_cast<NativeWindow>(window)));

  window = make_window(L"Wallpaper");
  EXPECT_EQ(error_of(embed()), "Không tìm thấy cửa sổ Desktop (Progman) của Windows Explorer.");
  Explorer explorer(Explorer::Windows11);
  EXPECT_EQ(embed(), "win11-progman");
  EXPECT_TRUE(is_embedded());
}

TEST_F(Embedding, OurOwnFullScreenWindowIsNotForeign) {
  const Rect monitor = desktop->screen_rect(false);
  SetWindowPos(window, HWND_TOP, 0, 0, monitor.width, monitor.height, 0);
  SetForegroundWindow(window);
  const auto foreground = desktop->foreign_foreground_window();
  // Another program may hold the foreground, so an answer is allowed as long as its bounds are not
  // exactly the monitor's.
  EXPECT_TRUE(!foreground || foreground->bounds != monitor);
}

}  // namespace
}  // namespace orvane
