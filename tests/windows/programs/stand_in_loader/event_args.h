/*
 * Plays the event arguments and requests that a WebView2 runtime hands to its host, as
 * reference-counted COM objects. An object is filled with plain values when it is made; the host
 * reads them through the getters, and its decisions stay in public fields for the code that raised
 * the event. Resource requests can also finish later: a deferral keeps the Fetch alive until the
 * host completes it, and only then is the outcome noted.
 */
#pragma once

#include "journal.h"

namespace orvane::webview2::stand_in {

// The runtime's objects offer every interface that the host asks for.
template <typename Interface>
struct Object : Interface {
  // Virtual, because `Release` deletes through this base while the derived types own strings and
  // references.
  virtual ~Object() = default;
  // Ignores the requested id and never refuses, so each type must really implement the interface
  // it is used through. The caller owns the added reference, as COM demands.
  HRESULT QueryInterface(REFIID, void** result) override {
    AddRef();
    *result = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return expect_host_thread(), ++references; }
  ULONG Release() override {
    expect_host_thread();
    const ULONG left = --references;
    if (left == 0) delete this;
    return left;
  }
  // Starts at 0: nobody owns a new object until the first AddRef, and a matching Release deletes
  // it.
  ULONG references = 0;
};

// Fills an out parameter by COM's rule: the host gets a reference of its own and must release it.
// The caller's ComPtr may therefore be a temporary, as in `get_Headers`.
template <typename Interface, typename Given>
HRESULT give(const ComPtr<Given>& object, Interface** result) {
  (*result = object.Get())->AddRef();
  return S_OK;
}

struct Message : Object<WebMessageReceivedEventArgs> {
  Message(std::string source, std::string text) : source(std::move(source)), text(std::move(text)) {}
  HRESULT get_Source(LPWSTR* result) override { return hand_over(to_wide(source), result); }
  HRESULT TryGetWebMessageAsString(LPWSTR* result) override { return hand_over(to_wide(text), result); }
  std::string source, text;
};

struct Navigation : Object<NavigationStartingEventArgs> {
  explicit Navigation(std::string url) : url(std::move(url)) {}
  HRESULT get_Uri(LPWSTR* result) override { return hand_over(to_wide(url), result); }
  // The comma stores the host's decision and then returns S_OK; the other one-line setters work
  // the same way.
  HRESULT put_Cancel(BOOL value) override { return cancelled = value, S_OK; }
  std::string url;
  bool cancelled = false;
};

struct NewWindow : Object<NewWindowRequestedEventArgs> {
  HRESULT put_Handled(BOOL value) override { return handled = value, S_OK; }
  bool handled = false;
};

struct Permission : Object<PermissionRequestedEventArgs> {
  Permission(std::string url, int kind) : url(std::move(url)), kind(kind) {}
  HRESULT get_Uri(LPWSTR* result) override { return hand_over(to_wide(url), result); }
  HRESULT get_PermissionKind(PermissionKind* result) override { return *result = PermissionKind(kind), S_OK; }
  HRESULT put_State(PermissionState value) override { return state = static_cast<int>(value), S_OK; }
  std::string url;
  int kind;
  // Stays 0 when the host makes no decision.
  int state = 0;
};

struct ProcessFailure : Object<ProcessFailedEventArgs> {
  explicit ProcessFailure(int kind) : kind(kind) {}
  HRESULT get_ProcessFailedKind(ProcessFailedKind* result) override { return *result = ProcessFailedKind(kind), S_OK; }
  int kind;
};

// Holds a single header as "Name: value". With "Range: bytes=0-99", asking for "Range" gives
// "bytes=0-99"; another name, or another spelling in capitals, gives the not-found error.
struct Headers : Object<HttpRequestHeaders> {
  explicit Headers(std::string line) : line(to_wide(line)) {}
  HRESULT GetHeader(LPCWSTR name, LPWSTR* value) override {
    const std::wstring start = name + std::wstring(L": ");
    return line.starts_with(start) ? hand_over(line.substr(start.size()), value) : HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
  }
  std::wstring line;
};

struct Request : Object<WebResourceRequest> {
  Request(std::string url, std::string header) : url(std::move(url)), header(std::move(header)) {}
  HRESULT get_Uri(LPWSTR* result) override { return hand_over(to_wide(url), result); }
  HRESULT get_Method(LPWSTR* result) override { return hand_over(L"GET", result); }
  HRESULT get_Headers(HttpRequestHeaders** result) override { return give(make_com<Headers>(header), result); }
  std::string url, header;
};

struct Response : Object<WebResourceResponse> {
  explicit Response(std::string summary) : summary(std::move(summary)) {}
  std::string summary;
};

struct Completion : Object<Deferral> {
  explicit Completion(std::function<void()> complete) : complete(std::move(complete)) {}
  HRESULT Complete() override { return complete(), S_OK; }
  std::function<void()> complete;
};

struct Fetch : Object<WebResourceRequestedEventArgs> {
  Fetch(HWND window, ComPtr<Request> request) : window(window), request(std::move(request)) {}
  HRESULT get_Request(WebResourceRequest** result) override { return give(request, result); }
  HRESULT put_Response(WebResourceResponse* response) override {
    outcome = static_cast<Response*>(response)->summary;
    return S_OK;
  }
  HRESULT GetDeferral(Deferral** result) override {
    deferred = true;
    // The completion holds a counted reference to this object, which therefore outlives the event
    // handler. The Fetch keeps none in return, so no cycle arises. It must already be owned by a
    // ComPtr here, since its count starts at 0.
    return give(make_com<Completion>([self = ComPtr<Fetch>(this)] { self->finish(); }), result);
  }
  void finish() const { note(window, fmt::format("fetched {} {}", request->url, outcome)); }

  HWND window;
  ComPtr<Request> request;
  // Stands unless the host puts a response before `finish` notes the outcome.
  std::string outcome = "from the network";
  bool deferred = false;
};

}  // namespace orvane::webview2::stand_in
