#include "platform/http.h"

#include "base/text.h"
#include "platform/windows/win32.h"
#include "platform/windows/winhttp_request.h"

// Needs windows.h before it.
#include <winhttp.h>

namespace orvane {
namespace {

HINTERNET open_session() {
  // Following the user's proxy settings came with Windows 8.1.
  constexpr DWORD automatic_proxy = 4;
  HINTERNET session = WinHttpOpen(nullptr, automatic_proxy, nullptr, nullptr, WINHTTP_FLAG_ASYNC);
  if (!session) session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC);

  // Windows 7 has TLS 1.2 switched off, and only the newest systems accept being asked for 1.3.
  constexpr DWORD tls_1_2 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
  constexpr DWORD tls_1_3 = 0x2000;
  for (DWORD protocols : {tls_1_2 | tls_1_3, tls_1_2}) {
    if (WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) break;
  }
  return session;
}

class WinHttpTransport final : public HttpTransport {
 public:
  Result<void> exchange(const HttpRequest& request, const HttpSink& sink) override {
    if (!session_) return fail("the HTTP client cannot be started");
    WinHttpRequest running(request.timeout);
    TRY(running.send(session_.get(), request));
    const HttpResponse head = TRY(running.receive_head());
    TRY(sink.begin(head));
    const std::uint64_t announced = announced_body_length(head).value_or(0);
    TRY(check_body_length(request, announced));

    // Closing the request, on the way out, ends the transfer.
    std::uint64_t received = 0;
    while (true) {
      const std::string_view piece = TRY(running.receive_piece());
      if (piece.empty()) break;
      received += piece.size();
      TRY(check_body_length(request, received));
      TRY(sink.append(piece));
    }
    // WinHTTP takes a closed connection for the end of the body.
    if (received < announced) return fail("connection closed before the end of the body");
    return {};
  }

 private:
  std::unique_ptr<void, decltype(&WinHttpCloseHandle)> session_{open_session(), WinHttpCloseHandle};
};

}  // namespace

std::unique_ptr<HttpTransport> make_system_http_transport() {
  return std::make_unique<WinHttpTransport>();
}

}  // namespace orvane
