#include "platform/single_instance.h"

#include "base/product.h"
#include "platform/windows/win32.h"

namespace orvane {

std::unique_ptr<InstanceGuard> acquire_single_instance(std::function<void()>) {
  struct HeldMutex final : InstanceGuard {
    Handle mutex;
  };
  auto guard = std::make_unique<HeldMutex>();
  guard->mutex.reset(CreateMutexW(nullptr, TRUE, L"Local\\Orvane_Pro_SingleInstance_v2"));
  if (!guard->mutex || GetLastError() != ERROR_ALREADY_EXISTS) return guard;

  if (const HWND hub = FindWindowW(nullptr, to_wide(product::hub_title).c_str())) {
    ShowWindow(hub, SW_RESTORE);
    SetForegroundWindow(hub);
  }
  return nullptr;
}

}  // namespace orvane
