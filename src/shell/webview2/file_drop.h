#pragma once

#include <ole2.h>

#include <vector>

#include "shell/webview2/com.h"
#include "shell/webview2/context.h"

namespace orvane::webview2 {

// Reports files dragged onto a window, with their paths, which the web view itself would keep from the page.
class FileDrop {
 public:
  FileDrop(const Context& context, std::string label, HWND window);
  FileDrop(const FileDrop&) = delete;
  ~FileDrop();

  // Replaces the web view's own drop targets. Repeat it whenever the web view may have made new child windows.
  void take_over();

 private:
  void register_on(HWND window);

  HWND window_;
  ComPtr<IDropTarget> target_;
  std::vector<HWND> registered_;
};

}  // namespace orvane::webview2
