#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace orvane {

// WebKit reads the key bindings off a text view that it makes for each web view and hangs below it, but the web view
// never takes it down again: some 20 KB stayed behind for each view ever made. This makes a view with `make`, catching
// that text view, and takes it down as the view is destroyed, so that it goes with WebKit's own reference.
GObject* make_without_stray_text_view(const std::function<GObject*()>& make);

}  // namespace orvane
