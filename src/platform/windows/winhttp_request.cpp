/*
 * Runs one HTTP exchange over asynchronous WinHTTP while the caller blocks. Each step starts a
 * WinHTTP call and then waits in finish_step, until on_status stores the outcome in Shared and
 * wakes it. The order is send, receive_head, then receive_piece until it gives an empty view. Only
 * one step may be under way at a time, because Shared has room for one outcome.
 */
#include "platform/windows/winhttp_request.h"

#include <condition_variable>
#include <mutex>

#include "base/text.h"
#include "base/url.h"
#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <winhttp.h>

namespace orvane {

// WinHTTP may use this until it reports that the handle is closing, which can be long after a time-out.
struct WinHttpRequest::Shared {
  // A copy of the request's body, since WinHTTP may still be reading it after the caller has timed
  // out and gone.
  std::string body;
  char piece[64 * 1024];
  // Points to its own object, a deliberate cycle that keeps it alive until on_status hears that
  // the handle is closing.
  std::shared_ptr<Shared> held_by_winhttp;

  struct Step {
    DWORD error = 0;
    DWORD bytes = 0;
  };
  std::mutex mutex;
  std::condition_variable changed;
  // Empty while a step is under way; finish_step empties it again when it takes the outcome.
  std::optional<Step> finished;
};

// Can run on a WinHTTP thread, even after the WinHttpRequest is gone, so it touches nothing but
// Shared.
static void CALLBACK on_status(HINTERNET, DWORD_PTR context, DWORD status, void* detail, DWORD size) {
  auto* shared = reinterpret_cast<WinHttpRequest::Shared*>(context);
  WinHttpRequest::Shared::Step step;
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE: step.bytes = *static_cast<DWORD*>(detail); break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: step.bytes = size; break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR: step.error = static_cast<WINHTTP_ASYNC_RESULT*>(detail)->dwError; break;
    // This may free Shared, mutex included, so nothing may use it afterwards.
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: return shared->held_by_winhttp.reset();
    default: return;
  }
  const std::lock_guard held(shared->mutex);
  shared->finished = step;
  shared->changed.notify_one();
}

// The clock starts here and not in send, so time spent between the steps counts too.
WinHttpRequest::WinHttpRequest(std::chrono::milliseconds timeout)
    : deadline_(std::chrono::steady_clock::now() + timeout), shared_(std::make_shared<Shared>()) {}

// Closing the request also ends a step that is still under way. Shared outlives this object if the
// closing report comes later.
WinHttpRequest::~WinHttpRequest() {
  if (request_) WinHttpCloseHandle(request_);
  if (connection_) WinHttpCloseHandle(connection_);
}

Result<std::size_t> WinHttpRequest::finish_step(bool has_started) {
  // The argument is the result of the call that starts the step, so the last error must be read
  // before anything else can change it.
  if (!has_started) return win32_failure();
  std::unique_lock held(shared_->mutex);
  // A report that came before this wait is not lost: the predicate sees it and returns at once.
  shared_->changed.wait_until(held, deadline_, [&] { return shared_->finished.has_value(); });
  const auto step = std::exchange(shared_->finished, std::nullopt);
  // The clock is checked as well because a step that has already finished passes the wait even
  // when the deadline is over.
  if (!step || step->error == ERROR_WINHTTP_TIMEOUT || std::chrono::steady_clock::now() > deadline_) {
    return fail(std::string(http_timed_out));
  }
  if (step->error != 0) return win32_failure(step->error);
  return step->bytes;
}

Result<void> WinHttpRequest::open(void* session, const HttpRequest& request) {
  const Url url = TRY(Url::parse(request.url));
  // A URL without a port gives 0, with which WinHTTP takes 443 for a secure request and 80
  // otherwise.
  connection_ = WinHttpConnect(session, to_wide(url.host.value_or("")).c_str(), url.port.value_or(0), 0);
  if (!connection_) return win32_failure();
  const DWORD flags = (url.scheme == "https" ? WINHTTP_FLAG_SECURE : 0) | WINHTTP_FLAG_ESCAPE_DISABLE |
                      WINHTTP_FLAG_ESCAPE_DISABLE_QUERY;
  request_ = WinHttpOpenRequest(connection_, to_wide(request.method).c_str(), to_wide(url.target()).c_str(), nullptr,
                                nullptr, nullptr, flags);
  if (!request_) return win32_failure();

  // These only make WinHTTP itself give up, a little after we have.
  DWORD limit = static_cast<DWORD>(request.timeout.count()) + 1000;
  WinHttpSetTimeouts(request_, limit, limit, limit, limit);
  WinHttpSetOption(request_, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &limit, sizeof limit);

  // A redirect therefore comes back as an ordinary response with its 3xx status.
  DWORD unwanted = WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
  Shared* context = shared_.get();
  constexpr DWORD reports = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;
  if (!WinHttpSetOption(request_, WINHTTP_OPTION_DISABLE_FEATURE, &unwanted, sizeof unwanted) ||
      !WinHttpSetOption(request_, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context) ||
      WinHttpSetStatusCallback(request_, on_status, reports, 0) == WINHTTP_INVALID_STATUS_CALLBACK) {
    return win32_failure();
  }
  // Set only once the callback is in place; before that, no closing report would come to break the
  // cycle.
  shared_->held_by_winhttp = shared_;
  return {};
}

Result<void> WinHttpRequest::send(void* session, const HttpRequest& request) {
  TRY(open(session, request));
  std::string lines = request.user_agent.empty() ? "" : fmt::format("User-Agent: {}\r\n", request.user_agent);
  for (const auto& [name, value] : request.headers) lines += fmt::format("{}: {}\r\n", name, value);
  if (!lines.empty() && !WinHttpAddRequestHeaders(request_, to_wide(lines).c_str(), -1, WINHTTP_ADDREQ_FLAG_ADD)) {
    return win32_failure();
  }
  shared_->body = request.body;
  const auto size = static_cast<DWORD>(request.body.size());
  // The same size is given twice, as the part sent now and as the total, so the whole body goes
  // with this call.
  TRY(finish_step(WinHttpSendRequest(request_, nullptr, 0, size > 0 ? shared_->body.data() : nullptr, size, size,
                                     reinterpret_cast<DWORD_PTR>(shared_.get()))));
  return {};
}

Result<HttpResponse> WinHttpRequest::receive_head() {
  TRY(finish_step(WinHttpReceiveResponse(request_, nullptr)));
  HttpResponse head;
  DWORD size = sizeof head.status;
  if (!WinHttpQueryHeaders(request_, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &head.status,
                           &size, nullptr)) {
    return win32_failure();
  }
  size = 0;
  // Expected to fail: it only asks for the size, which is in bytes. 400 bytes make a string of 200
  // wide characters.
  WinHttpQueryHeaders(request_, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr);
  std::wstring raw(size / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request_, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, raw.data(), &size, nullptr)) {
    return win32_failure();
  }
  // Going through c_str() drops the terminating zero that the size included.
  const std::string text = from_wide(raw.c_str());
  for (const auto line : split(text, '\n')) {
    // Status lines and the blank line at the end are skipped. A header that occurs twice gives two
    // entries.
    const auto header = line.starts_with("HTTP/") ? std::nullopt : split_once(line, ':');
    if (header) head.headers.emplace_back(header->first, trim(header->second));
  }
  return head;
}

Result<std::string_view> WinHttpRequest::receive_piece() {
  const std::size_t waiting = TRY(finish_step(WinHttpQueryDataAvailable(request_, nullptr)));
  if (waiting == 0) return std::string_view();
  // With 100000 bytes waiting, this call reads at most 65536 and leaves the rest for the next one.
  const auto wanted = static_cast<DWORD>(std::min(waiting, sizeof shared_->piece));
  return std::string_view(shared_->piece, TRY(finish_step(WinHttpReadData(request_, shared_->piece, wanted, nullptr))));
}

}  // namespace orvane
