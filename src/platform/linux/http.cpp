/*
 * Runs blocking HTTP exchanges over libcurl. Each exchange borrows an easy handle, sets it up from
 * the request and lets a receiver on the stack pass the head and then the body pieces to the sink.
 * The receiver's own failure outranks libcurl's code. Only the spare handle is shared between
 * exchanges, and a mutex guards it, so concurrent requests run on separate handles.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <mutex>

#include "base/contain.h"
#include "base/text.h"

namespace orvane {
namespace {

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Hands what libcurl receives to the sink.
struct Receiver {
  CURL* handle;
  const HttpRequest& request;
  const HttpSink& sink;
  HttpResponse head;
  // Set once the header block of a final response has ended; from then on header lines are
  // ignored.
  bool has_begun = false;
  std::uint64_t received = 0;
  // What the latest callback returned. A failure stops the transfer, so no later callback
  // overwrites it.
  Result<void> outcome;

  // libcurl calls this once for each header line, with the status line first and the blank line
  // that closes the block last.
  Result<void> take_header_line(std::string_view line) {
    if (has_begun) return {};  // a trailer
    if (line.starts_with("HTTP/")) {
      // Each status line starts a new block, so headers of an interim response, such as 103, don't
      // leak into the final one.
      head.headers.clear();
    } else if (const auto header = split_once(line, ':')) {
      head.headers.emplace_back(header->first, trim(header->second));
    } else if (is_blank(line)) {
      long status = 0;
      curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
      head.status = static_cast<int>(status);
      has_begun = status >= 200;
      if (!has_begun) return {};
      TRY(sink.begin(head));
      // Refuses an oversized body by its announced length before any of it arrives. The length may
      // be absent, which counts as 0 here, so take_body counts the real bytes as well.
      return check_body_length(request, announced_body_length(head).value_or(0));
    }
    return {};
  }

  // Refused before the sink takes it, and the transfer ends with that.
  Result<void> take_body(std::string_view piece) {
    received += piece.size();
    TRY(check_body_length(request, received));
    return sink.append(piece);
  }

  template <auto Take>
  static std::size_t callback(char* data, std::size_t, std::size_t size, Receiver* self) {
    // An exception must not unwind through libcurl's C frames, so it becomes a failed outcome, and
    // the error return makes curl_easy_perform stop.
    const auto contained = contain_exceptions([&] { self->outcome = (self->*Take)({data, size}); });
    if (!contained) self->outcome = contained;
    return self->outcome ? size : CURL_WRITEFUNC_ERROR;
  }
};

HeaderList header_list(const HttpRequest& request) {
  // A name without a value takes away a header that libcurl would add.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  // With POSTFIELDS set, libcurl would otherwise label the body as a web form.
  if (!find_header(request.headers, "Content-Type")) list = curl_slist_append(list, "Content-Type:");
  // curl_slist_append copies the text, so the temporary string may go. The list itself must
  // outlive the transfer.
  for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  return {list, curl_slist_free_all};
}

void set_request(CURL* handle, const HttpRequest& request) {
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // libcurl reads 0 as no time limit, so a zero or negative timeout becomes 1 ms.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, request.timeout.count()));
  curl_easy_setopt(handle, CURLOPT_USERAGENT, request.user_agent.c_str());
  // A proxy named in the environment could not reach this machine's own loopback address.
  if (contains(request.url, "://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1");
  if (request.method == "GET") return;

  // This changes only the method word; POSTFIELDS is what makes libcurl send a body. An empty PUT
  // therefore still announces a length of 0, while an empty DELETE carries no body at all.
  curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method == "DELETE" && request.body.empty()) return;
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  // libcurl keeps this pointer without copying, so the request must stay unchanged until the
  // transfer ends. The size set above lets the body contain zero bytes.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  // libcurl sends a request again when a reused connection dies, which could create a thing twice.
  if (request.method == "POST") curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
}

class CurlTransport final : public HttpTransport {
 public:
  Result<void> exchange(const HttpRequest& request, const HttpSink& sink) override {
    Handle handle = take_handle();
    if (!handle) return fail("the HTTP client cannot be started");
    const HeaderList headers = header_list(request);
    Receiver receiver{handle.get(), request, sink};
    set_request(handle.get(), request);
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, Receiver::callback<&Receiver::take_header_line>);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERDATA, &receiver);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Receiver::callback<&Receiver::take_body>);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &receiver);
    const CURLcode code = curl_easy_perform(handle.get());
    // Handed back before the checks, so that a failed exchange keeps the handle too. The handle
    // must not be used here after this.
    keep(std::move(handle));

    // Comes first because libcurl would report the sink's refusal as a mere write error.
    TRY(receiver.outcome);
    if (code == CURLE_OPERATION_TIMEDOUT) return fail(std::string(http_timed_out));
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    if (!receiver.has_begun) return fail("connection closed before a response came");
    return {};
  }

 private:
  Handle take_handle() {
    // The process may end while requests are running, so nothing may be torn down at exit.
    static const bool is_ready =
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::lock_guard held(mutex_);
    // Moving out leaves idle_ null, so a second request running meanwhile gets a new handle.
    if (idle_) return std::move(idle_);
    return {is_ready ? curl_easy_init() : nullptr, curl_easy_cleanup};
  }

  void keep(Handle handle) {
    // Drops the pointers to the finished exchange's receiver, headers and body, but keeps live
    // connections.
    curl_easy_reset(handle.get());
    const std::lock_guard held(mutex_);
    // Any handle that was idle moves into the parameter and is closed after the lock is released.
    std::swap(idle_, handle);
  }

  std::mutex mutex_;
  // The last one used, for its open connections: a sync sends many requests to one host.
  Handle idle_{nullptr, curl_easy_cleanup};
};

}  // namespace

std::unique_ptr<HttpTransport> make_system_http_transport() {
  return std::make_unique<CurlTransport>();
}

}  // namespace orvane
