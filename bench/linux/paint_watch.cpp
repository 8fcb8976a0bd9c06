// paint-watch X Y WIDTH HEIGHT: prints a line and ends once that part of the screen shows text, which takes many
// shades.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int, char** arguments) {
  const auto number = [&](int at) { return std::atoi(arguments[at]); };
  Display* display = XOpenDisplay(nullptr);
  for (std::set<unsigned long> shades; shades.size() < 80; usleep(10'000)) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), number(1), number(2), number(3), number(4), AllPlanes, ZPixmap);
    shades.clear();
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) shades.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
  }
  std::puts("painted");
}
