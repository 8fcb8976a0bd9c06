#include <dwmapi.h>

#include "platform/system_desktop.h"

// Unlike GetVersionEx, it is not deceived by compatibility settings.
extern "C" LONG WINAPI RtlGetVersion(OSVERSIONINFOW*);

namespace orvane {

WindowsEnv detect_windows_env() {
  // Both keep these values when the system does not answer.
  OSVERSIONINFOW version{sizeof version, 10, 0, 19041, VER_PLATFORM_WIN32_NT, {}};
  BOOL has_composition = TRUE;
  RtlGetVersion(&version);
  DwmIsCompositionEnabled(&has_composition);
  return describe_windows(version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber, has_composition);
}

Rect SystemDesktop::work_area() {
  RECT area{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return fallback_work_area;
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace orvane
