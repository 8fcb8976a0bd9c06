/*
 * Replaces the `constructed` method in GtkTextView's class with one that notes the first text view
 * made while make() runs. The hook is set once and stays; with `catching` null it just calls the
 * former method.
 */
#include "shell/webkitgtk/stray_text_view.h"

namespace orvane {
namespace {

void (*text_view_constructed)(GObject*) = nullptr;
GtkWidget** catching = nullptr;  // while a view is being made

void on_text_view_constructed(GObject* made) {
  text_view_constructed(made);
  if (catching && !*catching) *catching = GTK_WIDGET(made);
}

void watch_text_views() {
  if (text_view_constructed) return;
  // This class reference is kept, so the class and its changed method stay loaded.
  auto* type = G_OBJECT_CLASS(g_type_class_ref(GTK_TYPE_TEXT_VIEW));
  text_view_constructed = type->constructed;
  type->constructed = on_text_view_constructed;
}

void take_down(GtkWidget* view, GtkWidget** text_view) {
  // The weak pointer has cleared the slot if the text view is already freed.
  if (*text_view && gtk_widget_get_parent(*text_view) == view) gtk_widget_unparent(*text_view);
}

void forget(gpointer text_view, GClosure*) {
  auto* slot = static_cast<GtkWidget**>(text_view);
  // Otherwise GLib would later write its null into the deleted slot.
  if (*slot) g_object_remove_weak_pointer(G_OBJECT(*slot), reinterpret_cast<gpointer*>(slot));
  delete slot;
}

}  // namespace

GObject* make_without_stray_text_view(const std::function<GObject*()>& make) {
  watch_text_views();
  auto* text_view = new GtkWidget*(nullptr);
  catching = text_view;
  GObject* view = make();
  catching = nullptr;
  // Should WebKit free it first.
  if (*text_view) g_object_add_weak_pointer(G_OBJECT(*text_view), reinterpret_cast<gpointer*>(text_view));
  g_signal_connect_data(view, "destroy", G_CALLBACK(take_down), text_view, forget, G_CONNECT_DEFAULT);
  return view;
}

}  // namespace orvane
