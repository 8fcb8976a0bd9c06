#pragma once

#include <glib-object.h>

#include <memory>
#include <string>

namespace orvane {

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference to a GObject.
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

template <typename T>
std::shared_ptr<T> share(T* object) {
  return {static_cast<T*>(g_object_ref(object)), Unref()};
}

// Copies and frees a text that the caller owns.
inline std::string take_text(char* text) {
  const std::unique_ptr<char, decltype(&g_free)> owned(text, g_free);
  return text ? text : "";
}

namespace detail {

template <auto Method>
struct SignalHandler;

template <typename Owner, typename Returned, typename... Arguments, Returned (Owner::*Method)(Arguments...)>
struct SignalHandler<Method> {
  static Returned call(gpointer /*emitter*/, Arguments... arguments, Owner* owner) {
    try {
      return (owner->*Method)(arguments...);
    } catch (...) {
      return Returned();  // GLib's frames cannot be unwound
    }
  }
};

}  // namespace detail

// Calls a method for a signal. The method takes all of the signal's arguments but the emitter.
template <auto Method>
void connect(gpointer emitter, const char* signal, gpointer owner) {
  g_signal_connect(emitter, signal, G_CALLBACK(detail::SignalHandler<Method>::call), owner);
}

}  // namespace orvane
