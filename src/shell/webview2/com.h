#pragma once

#include <windows.h>
// Needs windows.h first.
#include <objbase.h>
#include <wrl/client.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "base/contain.h"
#include "platform/windows/win32.h"

namespace orvane::webview2 {

using Microsoft::WRL::ComPtr;

// From the form "00000000-0000-0000-c000-000000000046".
consteval GUID guid(std::string_view text) {
  const auto hex = [text](std::size_t start, std::size_t digits) {
    unsigned long value = 0;
    for (const char c : text.substr(start, digits)) value = value * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    return value;
  };
  GUID result{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
  for (std::size_t i = 0; i < 8; ++i) result.Data4[i] = static_cast<BYTE>(hex(2 * i + (i < 2 ? 19 : 20), 2));
  return result;
}

template <typename Interface>
GUID iid_of() {
  if constexpr (requires { Interface::iid; }) {
    return Interface::iid;
  } else {
    return __uuidof(Interface);
  }
}

// Null where the object lacks the interface, as an older runtime's may.
template <typename Interface>
ComPtr<Interface> query(IUnknown* object) {
  ComPtr<Interface> result;
  object->QueryInterface(iid_of<Interface>(), reinterpret_cast<void**>(result.GetAddressOf()));
  return result;
}

// The base of an object of our own that implements one interface. Made with make_com.
template <typename Interface>
class ComObject : public Interface {
 public:
  virtual ~ComObject() = default;

  HRESULT QueryInterface(REFIID iid, void** result) override {
    *result = iid == IID_IUnknown || iid == iid_of<Interface>() ? static_cast<Interface*>(this) : nullptr;
    if (!*result) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_ = 0;
};

template <typename Object, typename... Arguments>
ComPtr<Object> make_com(Arguments&&... arguments) {
  return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

template <typename Handler, typename Method = decltype(&Handler::Invoke)>
class Callback;

// A function as one of the runtime's handlers, which all have the one method Invoke.
template <typename Handler, typename Base, typename... Parameters>
class Callback<Handler, HRESULT (Base::*)(Parameters...)> final : public ComObject<Handler> {
 public:
  explicit Callback(std::function<void(Parameters...)> function) : function_(std::move(function)) {}

  HRESULT Invoke(Parameters... arguments) override {
    return contain_exceptions([&] { function_(arguments...); }) ? S_OK : E_FAIL;
  }

 private:
  std::function<void(Parameters...)> function_;
};

// Frees a text that the runtime handed over. Null reads as empty.
inline std::string take_text(LPWSTR text) {
  std::string result = text ? from_wide(text) : std::string();
  CoTaskMemFree(text);
  return result;
}

// Empty when the getter fails.
template <typename Object, typename Base>
std::string text_of(Object* object, HRESULT (Base::*getter)(LPWSTR*)) {
  LPWSTR text = nullptr;
  return SUCCEEDED((object->*getter)(&text)) ? take_text(text) : std::string();
}

// A copy that the receiver frees.
inline HRESULT hand_over(std::wstring_view text, LPWSTR* result) {
  *result = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (!*result) return E_OUTOFMEMORY;
  (*result)[text.copy(*result, text.size())] = L'\0';
  return S_OK;
}

inline Result<void> check(HRESULT status, std::string_view action) {
  if (SUCCEEDED(status)) return {};
  return fail("failed to {} (0x{:08X})", action, static_cast<unsigned long>(status));
}

}  // namespace orvane::webview2
