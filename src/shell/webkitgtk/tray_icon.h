/*
 * Keeps one GtkStatusIcon with its options; the image is set separately, so it can arrive after
 * the icon.
 */
#pragma once

#include <gtk/gtk.h>

#include "shell/backend.h"
#include "shell/webkitgtk/glib_support.h"

namespace orvane {

class TrayIcon {
 public:
  explicit TrayIcon(TrayOptions options);
  void set_image(GdkPixbuf* image);

 private:
  gboolean on_release(GdkEventButton* event);

  TrayOptions options_;
  Owned<GtkStatusIcon> icon_;
};

}  // namespace orvane
