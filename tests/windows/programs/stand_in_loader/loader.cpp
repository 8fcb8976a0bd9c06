// A stand-in for WebView2Loader.dll and the runtime behind it, for tests only. STAND_IN_FAULT names a step that fails.
#include <map>

#include "event_args.h"
#include "view.h"

namespace orvane::webview2::stand_in {
namespace {

bool fails_at(std::wstring_view step) {
  // Unset, nothing fails. Otherwise the whole value must equal the step, so a run fails at
  // "runtime", "environment" or "controller", not at several.
  const wchar_t* fault = _wgetenv(L"STAND_IN_FAULT");
  return fault && fault == step;
}

// While a test holds an event of this name, controllers are slow to come.
bool is_held_up() {
  const HANDLE hold = OpenEventW(SYNCHRONIZE, FALSE, L"StandInHold");
  // The event's existence counts, not whether it is signalled. The handle is closed at once, so
  // this check doesn't keep the event alive.
  return hold && CloseHandle(hold);
}

// On a timer: a stream of posted messages would starve the host's own timers.
void in_a_moment(std::function<void()> task) {
  static std::map<UINT_PTR, std::function<void()>> tasks;
  const auto on_timer = [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // A thread timer repeats until it is killed, hence the call above. The entry leaves the map
    // before the task runs, so the task may set a new timer under the same number.
    tasks.extract(timer).mapped()();
  };
  tasks[SetTimer(nullptr, 0, 20, on_timer)] = std::move(task);
}

void deliver_controller(HWND parent, const ComPtr<ControllerCompletedHandler>& handler) {
  later([=] {
    // Goes through later() again after 20 ms and checks the event anew. The copy captures hold a
    // reference to the handler until it is answered.
    if (is_held_up()) return in_a_moment([=] { deliver_controller(parent, handler); });
    fails_at(L"controller") ? handler->Invoke(E_FAIL, nullptr) : handler->Invoke(S_OK, make_controller(parent).Get());
  });
}

struct FakeEnvironment : Object<Environment> {
  HRESULT CreateCoreWebView2Controller(HWND parent, ControllerCompletedHandler* handler) override {
    deliver_controller(parent, handler);
    return S_OK;
  }

  HRESULT CreateWebResourceResponse(IStream* body, int status, LPCWSTR, LPCWSTR headers,
                                    WebResourceResponse** result) override {
    char start[64];
    ULONG size = 0;
    // At most 64 bytes of the body are kept. Without a body size stays 0 and the text ends after
    // the blank line.
    if (body) body->Read(start, sizeof start, &size);
    return give(
        make_com<Response>(fmt::format("{} {}\n\n{}", status, from_wide(headers), std::string_view(start, size))),
        result);
  }
};

}  // namespace

extern "C" __declspec(dllexport) HRESULT GetAvailableCoreWebView2BrowserVersionString(LPCWSTR, LPWSTR* version) {
  return fails_at(L"runtime") ? HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) : hand_over(L"109.0.1518.78", version);
}

extern "C" __declspec(dllexport) HRESULT
    CreateCoreWebView2EnvironmentWithOptions(LPCWSTR, LPCWSTR data_folder, EnvironmentOptions* options,
                                             EnvironmentCompletedHandler* handler) {
  APTTYPE apartment;
  APTTYPEQUALIFIER qualifier;
  if (FAILED(CoGetApartmentType(&apartment, &qualifier)) || apartment == APTTYPE_MTA) return CO_E_NOTINITIALIZED;
  if (text_of(options, &EnvironmentOptions::get_TargetCompatibleBrowserVersion).empty()) return E_INVALIDARG;
  // With no buffer the call returns the size needed, so even an empty value counts as inherited.
  if (GetEnvironmentVariableW(L"WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", nullptr, 0)) {
    note(nullptr, "fault: inherited browser arguments");
  }
  const std::string arguments = text_of(options, &EnvironmentOptions::get_AdditionalBrowserArguments);
  note(nullptr, fmt::format("environment in {} with \"{}\"", from_wide(data_folder), arguments));
  // The result comes after this function has returned S_OK, so a failing environment is reported
  // through the handler, which the ComPtr keeps alive until then.
  later([handler = ComPtr<EnvironmentCompletedHandler>(handler)] {
    fails_at(L"environment") ? handler->Invoke(E_FAIL, nullptr)
                             : handler->Invoke(S_OK, make_com<FakeEnvironment>().Get());
  });
  return S_OK;
}

}  // namespace orvane::webview2::stand_in
