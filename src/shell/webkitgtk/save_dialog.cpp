/*
 * Puts GTK's native file dialogs in front of WebKit's downloads and file inputs. A started
 * download gets handlers that ask for a destination, show a failure and, if its view carries a
 * label, tell the host once the file is written. Both dialogs answer later: the signal handler
 * returns TRUE at once, and the dialog's response handler then completes or cancels what WebKit is
 * waiting for. A reference taken when the dialog opens keeps the download or request alive until
 * then.
 */
#include "shell/webkitgtk/save_dialog.h"

#include <vector>

#include "base/contain.h"
#include "platform/picker_texts.h"
#include "shell/webkitgtk/glib_support.h"

namespace orvane {
namespace {

constexpr char label_key[] = "orvane-label";

// One save that a page is waiting to hear of.
struct Save {
  BackendHost& host;
  // Copies, because the view that holds the label can be gone before the download ends.
  std::string label;
  std::string url;
  bool failed = false;
};

// Null when the download has no view any more; the dialogs then open without a parent.
GtkWindow* window_of(WebKitDownload* download) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  return view ? GTK_WINDOW(gtk_widget_get_ancestor(GTK_WIDGET(view), GTK_TYPE_WINDOW)) : nullptr;
}

// Takes over the dialog and the reference that ask_for_destination added to the download, so both
// are released on each way out.
void on_chosen(GtkNativeDialog* dialog, int response, WebKitDownload* download) {
  const Owned<GtkNativeDialog> owned_dialog(dialog);
  const Owned<WebKitDownload> owned_download(download);
  const auto path = take_text(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
  // Closing the dialog counts as a cancel too, since it gives another response than ACCEPT.
  // Without the cancel the download would go on waiting for a destination.
  if (response != GTK_RESPONSE_ACCEPT || path.empty()) return webkit_download_cancel(download);
  webkit_download_set_allow_overwrite(download, TRUE);  // the dialog has asked
  webkit_download_set_destination(download, path.c_str());
}

gboolean ask_for_destination(WebKitDownload* download, const char* suggested_name) {
  auto* dialog = gtk_file_chooser_native_new(picker_texts::save_file, window_of(download), GTK_FILE_CHOOSER_ACTION_SAVE,
                                             picker_texts::save, picker_texts::cancel);
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), suggested_name);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_chosen), g_object_ref(download));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

// The page cannot learn of a failure, and a backup that was not written must not pass for saved.
void report_failure(WebKitDownload* download, GError* error, Save* save) {
  // Set before the return below, so that a cancelled save is not told to the page as written.
  // `save` is null when there is no page to tell.
  if (save) save->failed = true;
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  GtkWidget* box = gtk_message_dialog_new(window_of(download), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                                          "Không thể lưu tệp: %s", error->message);
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(box);
}

// "finished" follows "failed" too, a cancel included.
void on_finished(WebKitDownload* download, Save* save) {
  const char* destination = webkit_download_get_destination(download);
  if (save->failed || !destination) return;
  std::string path = take_text(g_filename_from_uri(destination, nullptr, nullptr));
  if (path.empty()) path = destination;
  const std::string name = take_text(g_path_get_basename(path.c_str()));
  // An exception must not travel up through the C code of GLib that called this handler.
  ignore(contain_exceptions([&] { save->host.on_file_saved(save->label, save->url, name); }));
}

// The caller owns the result. Null means that nobody is to hear of this save: there is no host, or
// the view is gone or has no label.
Save* save_to_tell(WebKitDownload* download, BackendHost* pages) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const auto* label = view ? static_cast<const char*>(g_object_get_data(G_OBJECT(view), label_key)) : nullptr;
  if (!pages || !label) return nullptr;
  return new Save{*pages, label, webkit_uri_request_get_uri(webkit_download_get_request(download))};
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, BackendHost* pages) {
  Save* save = save_to_tell(download, pages);
  g_signal_connect(download, "decide-destination", G_CALLBACK(ask_for_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(report_failure), save);
  // The dialogs above serve such a download as well; just the telling is left out.
  if (!save) return;
  // The closure of "finished" owns the Save and deletes it when the handler goes away, at the
  // latest with the download. "failed" merely borrows the pointer, which works because it comes
  // first.
  g_signal_connect_data(
      download, "finished", G_CALLBACK(on_finished), save,
      [](gpointer data, GClosure*) { delete static_cast<Save*>(data); }, GConnectFlags{});
}

void on_files_chosen(GtkNativeDialog* dialog, int response, WebKitFileChooserRequest* request) {
  const Owned<GtkNativeDialog> owned_dialog(dialog);
  const Owned<WebKitFileChooserRequest> owned_request(request);
  if (response != GTK_RESPONSE_ACCEPT) return webkit_file_chooser_request_cancel(request);
  GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
  std::vector<const char*> files;
  for (GSList* name = names; name; name = name->next) files.push_back(static_cast<const char*>(name->data));
  // WebKit finds the end of the array by this null. The entries still belong to `names`, so the
  // list is freed after the call.
  files.push_back(nullptr);
  webkit_file_chooser_request_select_files(request, files.data());
  g_slist_free_full(names, g_free);
}

// WebKit's own picker would speak English.
gboolean choose_files(WebKitWebView* view, WebKitFileChooserRequest* request) {
  auto* parent = GTK_WINDOW(gtk_widget_get_ancestor(GTK_WIDGET(view), GTK_TYPE_WINDOW));
  auto* dialog = gtk_file_chooser_native_new(picker_texts::choose_file, parent, GTK_FILE_CHOOSER_ACTION_OPEN,
                                             picker_texts::open, picker_texts::cancel);
  // Opened on a folder for the reason that SystemDesktop::pick_files gives.
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog),
                                       webkit_file_chooser_request_get_select_multiple(request));
  // Null when the page names no types; the dialog then shows every file.
  if (GtkFileFilter* filter = webkit_file_chooser_request_get_mime_types_filter(request)) {
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
  }
  g_signal_connect(dialog, "response", G_CALLBACK(on_files_chosen), g_object_ref(request));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

}  // namespace

void choose_files_in_our_words(WebKitWebView* view) {
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(choose_files), nullptr);
}

void save_downloads_where_the_user_says(WebKitWebContext* context, BackendHost* pages) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), pages);
}

void tell_saves_to(WebKitWebView* view, const std::string& label) {
  // The view owns this copy and frees it when it goes or when another label replaces it.
  g_object_set_data_full(G_OBJECT(view), label_key, g_strdup(label.c_str()), g_free);
}

}  // namespace orvane
