/*
 * Builds two WebKit contexts with separate data and cache folders, so remote pages share no
 * cookies or storage with our own. The constructor makes our own context and registers the custom
 * schemes on it. A request for one of them goes through on_scheme_request to the host, and the
 * host's response goes through finish back to WebKit. The remote context is made on first use.
 */
#include "shell/webkitgtk/web_contexts.h"

#include "shell/webkitgtk/save_dialog.h"

namespace orvane {
namespace {

// `pages` is handed to the download handling and is null for the remote context.
Owned<WebKitWebContext> make_context(const Path& folder, BackendHost* pages) {
  const Owned<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
      "base-data-directory", (folder / "data").c_str(), "base-cache-directory", (folder / "cache").c_str(), nullptr));
  Owned<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));
  // The smallest model that keeps the memory cache, through which the pages share scripts, styles and fonts.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  const char* const languages[] = {"vi-VN", nullptr};
  webkit_web_context_set_preferred_languages(context.get(), languages);
  save_downloads_where_the_user_says(context.get(), pages);
  return context;
}

void finish(WebKitURISchemeRequest* request, SchemeResponse response) {
  // The body is lent to GBytes without a copy. It lives on the heap because WebKit reads the
  // stream after this function has returned; the last reference deletes it.
  auto* body = new std::string(std::move(response.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
  const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  const Owned<WebKitURISchemeResponse> answer(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(body->size())));
  // Drops our reference only; the stream has its own.
  g_bytes_unref(bytes);

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  const char* type = soup_message_headers_get_one(headers, "Content-Type");
  webkit_uri_scheme_response_set_content_type(answer.get(), type ? type : "text/plain");
  webkit_uri_scheme_response_set_status(answer.get(), response.status, nullptr);
  // The answer takes ownership of the headers, so they are not freed here. `type` points into
  // them, which is why it is used before.
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void on_scheme_request(WebKitURISchemeRequest* request, gpointer host) {
  // The getters give null for what is absent, and a std::string must not be built from null.
  const auto text = [](const char* maybe) { return std::string(maybe ? maybe : ""); };
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const auto header = [&](const char* name) {
    return text(headers ? soup_message_headers_get_one(headers, name) : nullptr);
  };
  SchemeRequest asked{.scheme = text(webkit_uri_scheme_request_get_scheme(request)),
                      .method = text(webkit_uri_scheme_request_get_http_method(request)),
                      .path = text(webkit_uri_scheme_request_get_path(request)),
                      .range = header("Range"),
                      .origin = header("Origin")};
  // The callback keeps the request alive, so the host may answer at once or later.
  static_cast<BackendHost*>(host)->on_scheme_request(
      std::move(asked), [kept = share(request)](SchemeResponse response) { finish(kept.get(), std::move(response)); });
}

}  // namespace

// own_ is built from data_dir_, which therefore has to stay declared before it.
WebContexts::WebContexts(BackendHost& host, const BackendOptions& options)
    : data_dir_(options.web_data_dir), own_(make_context(data_dir_ / "own", &host)) {
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(own());
  for (const auto& scheme : options.schemes) {
    webkit_web_context_register_uri_scheme(own(), scheme.c_str(), on_scheme_request, &host, nullptr);
    // Secure keeps the scheme from being blocked as mixed content; CORS-enabled lets pages of
    // another origin send it cross-origin requests.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  }
}

WebKitWebContext* WebContexts::remote() {
  if (!remote_) {
    const Path folder = data_dir_ / "remote";
    // The cookie database needs an existing folder. A new one is open to this user alone.
    g_mkdir_with_parents(folder.c_str(), 0700);
    remote_ = make_context(folder, nullptr);  // no page of ours to tell
    // Keeps the user signed in.
    webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(remote_.get()),
                                                 (folder / "cookies.db").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  }
  return remote_.get();
}

}  // namespace orvane
