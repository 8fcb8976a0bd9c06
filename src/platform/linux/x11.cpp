/*
 * Wraps one Xlib connection that survives errors about vanished windows, and reads window
 * properties as lists of numbers. Test the connection before using it, since it is null when no
 * display opens.
 */
#include "platform/linux/x11.h"

#include <X11/Xlibint.h>

namespace orvane {

XConnection::XConnection() : display_(XOpenDisplay(nullptr), XCloseDisplay) {
  if (!display_) return;
  // The error handler belongs to the whole process; these hooks belong to this connection.
  for (int error = BadRequest; error <= BadImplementation; ++error) {
    XESetWireToError(get(), error, [](Display*, XErrorEvent*, xError*) { return False; });
  }
}

unsigned long XConnection::root() const {
  return DefaultRootWindow(get());
}

unsigned long XConnection::atom(const char* name) const {
  return XInternAtom(get(), name, False);
}

std::vector<long> XConnection::property(unsigned long window, const char* name) const {
  Atom type = 0;
  int bits = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // The limit of 4096 counts 32-bit units; anything beyond it is left out.
  if (XGetWindowProperty(get(), window, atom(name), 0, 4096, False, AnyPropertyType, &type, &bits, &count, &left,
                         &data) != Success) {
    return {};
  }
  const auto* numbers = reinterpret_cast<const long*>(data);
  // Xlib hands over 32-bit items as longs, even where a long has 64 bits. Other widths are packed
  // differently and give an empty list, as does a missing property.
  std::vector<long> values(numbers, numbers + (bits == 32 ? count : 0));
  if (data) XFree(data);
  return values;
}

}  // namespace orvane
