#include "shell/webkitgtk/save_dialog.h"

#include "shell/webkitgtk/glib_support.h"

namespace orvane {
namespace {

GtkWindow* window_of(WebKitDownload* download) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  return view ? GTK_WINDOW(gtk_widget_get_ancestor(GTK_WIDGET(view), GTK_TYPE_WINDOW)) : nullptr;
}

void on_chosen(GtkNativeDialog* dialog, int response, WebKitDownload* download) {
  const Owned<GtkNativeDialog> owned_dialog(dialog);
  const Owned<WebKitDownload> owned_download(download);
  const auto path = take_text(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
  if (response != GTK_RESPONSE_ACCEPT || path.empty()) return webkit_download_cancel(download);
  webkit_download_set_allow_overwrite(download, TRUE);  // the dialog has asked
  webkit_download_set_destination(download, path.c_str());
}

gboolean ask_for_destination(WebKitDownload* download, const char* suggested_name) {
  auto* dialog = gtk_file_chooser_native_new("Lưu tệp — Orvane Pro", window_of(download), GTK_FILE_CHOOSER_ACTION_SAVE,
                                             "Lưu", "Hủy");
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), suggested_name);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_chosen), g_object_ref(download));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

// The page cannot learn of a failure, and a backup that was not written must not pass for saved.
void report_failure(WebKitDownload* download, GError* error) {
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  GtkWidget* box = gtk_message_dialog_new(window_of(download), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                                          "Không thể lưu tệp: %s", error->message);
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(box);
}

void on_download_started(WebKitWebContext*, WebKitDownload* download) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(ask_for_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(report_failure), nullptr);
}

}  // namespace

void save_downloads_where_the_user_says(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace orvane
