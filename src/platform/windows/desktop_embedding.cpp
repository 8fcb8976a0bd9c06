/*
 * Places a window under the desktop's icons by making it a child of one of Explorer's windows. If
 * Progman holds both the icons and a WorkerW, the window is stacked between those two. Otherwise
 * it goes into the top-level WorkerW found next to the window that holds the icons, or into
 * Progman itself if there is none. is_behind_icons later checks the result against the same
 * layouts. Explorer's windows are looked up anew at each call, and no handle is kept.
 */
#include "platform/windows/desktop_embedding.h"

namespace orvane {
namespace {

// Asks Explorer to give the wallpaper a WorkerW of its own.
constexpr UINT spawn_worker_message = 0x052C;

HWND find_icons(HWND parent) {
  return FindWindowExW(parent, nullptr, L"SHELLDLL_DefView", nullptr);
}

struct ProgmanChildren {
  explicit ProgmanChildren(HWND progman)
      : icons(find_icons(progman)), worker(FindWindowExW(progman, nullptr, L"WorkerW", nullptr)) {}
  bool has_both() const { return icons && worker; }

  HWND icons;
  HWND worker;
};

// Called for each top-level window; `place` is the address of the caller's HWND. Returning FALSE
// ends the enumeration, so the first match is kept, and without one the caller's null stays.
BOOL CALLBACK find_desktop_workerw(HWND window, LPARAM place) {
  HWND worker = find_icons(window) ? FindWindowExW(nullptr, window, L"WorkerW", nullptr) : nullptr;
  if (worker) *reinterpret_cast<HWND*>(place) = worker;
  return worker == nullptr;
}

void change_style(HWND window, int which, DWORD removed, DWORD added) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, which));
  SetWindowLongPtrW(window, which, (style & ~removed) | added);
}

void place_in(HWND parent, HWND window, HWND behind, Rect rect) {
  // `rect` is in screen coordinates, but a child is positioned relative to its parent. With a
  // parent that starts at x = -1920, a wallpaper for x = 0 goes to 1920.
  RECT origin{};
  GetWindowRect(parent, &origin);
  if (GetParent(window) != parent) SetParent(window, parent);
  ShowWindow(window, SW_SHOW);
  // SWP_FRAMECHANGED makes Windows apply the styles that were changed before.
  SetWindowPos(window, behind, rect.x - origin.left, rect.y - origin.top, rect.width, rect.height,
               SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

bool is_between(HWND window, const ProgmanChildren& children) {
  // Walks down the stacking order from the icons; reaching the worker or the last sibling first
  // means that the window is not in between.
  for (HWND next = GetWindow(children.icons, GW_HWNDNEXT); next && next != children.worker;
       next = GetWindow(next, GW_HWNDNEXT)) {
    if (next == window) return true;
  }
  return false;
}

}  // namespace

HWND find_progman() {
  return FindWindowW(L"Progman", nullptr);
}

Result<std::string> embed_behind_icons(HWND window, Rect rect) {
  HWND progman = find_progman();
  if (!progman) return fail("Không tìm thấy cửa sổ Desktop (Progman) của Windows Explorer.");
  if (!ProgmanChildren(progman).worker) {
    // The time limit of a second per message keeps a hung Explorer from blocking the caller. The
    // answers are not used: the lookup below shows which layout there is.
    SendMessageTimeoutW(progman, spawn_worker_message, 0x0D, 1, SMTO_NORMAL, 1000, nullptr);
    SendMessageTimeoutW(progman, spawn_worker_message, 0, 0, SMTO_NORMAL, 1000, nullptr);
  }

  // SetParent does not exchange WS_POPUP for WS_CHILD itself, so this has to come before place_in.
  change_style(window, GWL_STYLE, WS_POPUP | WS_OVERLAPPEDWINDOW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  constexpr DWORD untouchable = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT;

  if (const ProgmanChildren children(progman); children.has_both()) {
    change_style(window, GWL_EXSTYLE, WS_EX_APPWINDOW, untouchable | WS_EX_LAYERED);
    // A layered window stays invisible until its attributes are set; 255 is fully opaque.
    SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
    place_in(progman, window, children.icons, rect);
    // Moves the worker directly below the window, so that it does not cover the wallpaper. Size
    // and position are left alone, and the zeros are ignored.
    SetWindowPos(children.worker, window, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return "win11-progman";
  }

  change_style(window, GWL_EXSTYLE, WS_EX_APPWINDOW, untouchable);
  HWND worker = nullptr;
  EnumWindows(find_desktop_workerw, reinterpret_cast<LPARAM>(&worker));
  if (worker) ShowWindow(worker, SW_SHOW);
  place_in(worker ? worker : progman, window, HWND_TOP, rect);
  return "classic-workerw";
}

bool is_behind_icons(HWND window) {
  RECT bounds{};
  if (!IsWindowVisible(window) || IsIconic(window) || !GetWindowRect(window, &bounds)) return false;
  // Anything smaller counts as having lost its place, so even a correctly embedded window must be
  // at least 320 by 240.
  if (bounds.right - bounds.left < 320 || bounds.bottom - bounds.top < 240) return false;

  HWND parent = GetParent(window);
  if (!parent || !IsWindowVisible(parent)) return false;
  const std::wstring parent_class = class_name_of(parent);
  if (parent_class != L"Progman") return parent_class == L"WorkerW";

  const ProgmanChildren children(parent);
  // Without both children there is no order to check, and being in Progman is enough. Once both
  // exist, a window that went in by the classic way fails the next test, as it is not layered.
  if (!children.has_both()) return true;
  return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 && is_between(window, children);
}

std::wstring class_name_of(HWND window) {
  // Longer names are cut to 127 characters. On failure the name stays empty and matches neither
  // class that is compared.
  wchar_t name[128] = {};
  GetClassNameW(window, name, std::size(name));
  return name;
}

}  // namespace orvane
