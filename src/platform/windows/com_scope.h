#pragma once

#include <objbase.h>

namespace orvane {

// The system's dialogs and file handlers need COM on the calling thread.
class ComScope {
 public:
  ComScope() : status_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ComScope(const ComScope&) = delete;
  ~ComScope() {
    if (SUCCEEDED(status_)) CoUninitialize();
  }

 private:
  HRESULT status_;
};

}  // namespace orvane
