#pragma once

#include "journal.h"

namespace orvane::webview2::stand_in {

// A web view without a browser. It has a child window of the class "StandInView", through which a test plays the
// page: WM_COPYDATA carries one order, its words separated by tabs.
ComPtr<Controller> make_controller(HWND parent);

}  // namespace orvane::webview2::stand_in
