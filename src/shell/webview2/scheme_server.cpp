#include "shell/webview2/scheme_server.h"

#include <shlwapi.h>

namespace orvane::webview2 {
namespace {

std::string header_of(WebResourceRequest& request, const wchar_t* name) {
  ComPtr<HttpRequestHeaders> headers;
  LPWSTR value = nullptr;
  if (FAILED(request.get_Headers(&headers)) || FAILED(headers->GetHeader(name, &value))) return {};
  return take_text(value);
}

std::optional<SchemeRequest> read_request(WebResourceRequest& request, const std::vector<std::string>& schemes) {
  const std::string url = text_of(&request, &WebResourceRequest::get_Uri);
  for (const auto& scheme : schemes) {
    const std::string origin = origin_of_scheme(scheme);
    if (!is_at_origin(url, origin)) continue;
    return SchemeRequest{.scheme = scheme,
                         .method = text_of(&request, &WebResourceRequest::get_Method),
                         .path = url.substr(0, url.find_first_of("?#")).substr(origin.size()),
                         .range = header_of(request, L"Range"),
                         .origin = header_of(request, L"Origin")};
  }
  return std::nullopt;
}

const wchar_t* reason_phrase(int status) {
  switch (status) {
    case 200: return L"OK";
    case 206: return L"Partial Content";
    case 404: return L"Not Found";
    case 416: return L"Range Not Satisfiable";
    default: return L"Error";
  }
}

std::wstring header_lines(const SchemeResponse& response) {
  std::string lines;
  for (const auto& [name, value] : response.headers) {
    lines += fmt::format("{}{}: {}", lines.empty() ? "" : "\r\n", name, value);
  }
  return to_wide(lines);
}

}  // namespace

Result<void> SchemeServer::attach(WebView& view) {
  for (const auto& scheme : context_.schemes) {
    const std::wstring pattern = to_wide(origin_of_scheme(scheme) + "/*");
    TRY(check(view.AddWebResourceRequestedFilter(pattern.c_str(), ResourceContext::All), "filter requests"));
  }
  const auto handler = make_com<Callback<WebResourceRequestedEventHandler>>(
      [weak = weak_from_this()](WebView*, WebResourceRequestedEventArgs* args) {
        if (const auto self = weak.lock()) self->on_request(*args);
      });
  Token token;
  return check(view.add_WebResourceRequested(handler.Get(), &token), "serve requests");
}

void SchemeServer::on_request(WebResourceRequestedEventArgs& args) {
  ComPtr<WebResourceRequest> native_request;
  if (FAILED(args.get_Request(&native_request))) return;
  const auto request = read_request(*native_request.Get(), context_.schemes);
  ComPtr<Deferral> deferral;
  if (!request || FAILED(args.GetDeferral(&deferral))) return;

  waiting_[++last_id_] = {&args, deferral};
  context_.host.on_scheme_request(*request, [weak = weak_from_this(), id = last_id_](SchemeResponse response) {
    if (const auto self = weak.lock()) self->respond(id, response);
  });
}

void SchemeServer::respond(std::uint64_t id, const SchemeResponse& response) {
  const auto waiting = waiting_.extract(id);
  if (!waiting) return;

  ComPtr<IStream> body;
  body.Attach(
      SHCreateMemStream(reinterpret_cast<const BYTE*>(response.body.data()), static_cast<UINT>(response.body.size())));
  ComPtr<WebResourceResponse> native_response;
  if (SUCCEEDED(environment_->CreateWebResourceResponse(body.Get(), response.status, reason_phrase(response.status),
                                                        header_lines(response).c_str(), &native_response))) {
    waiting.mapped().args->put_Response(native_response.Get());
  }
  waiting.mapped().deferral->Complete();
}

}  // namespace orvane::webview2
