// SPDX-License-Identifier: GPL-3.0-or-later
// Waits for a program's first paint, watching its window from outside once a millisecond, where
// a screenshot by a tool would take some 30 ms.
//
//   first_paint TITLE KIND STARTED_NS TIMEOUT_MS
//
// TITLE begins the window's name; KIND is "board" (a stone at every position) or "floor" (the
// floor window's green everywhere). Before its first paint a window shows the black and white
// of the root window. STARTED_NS is when the program was launched, on the clock of `date +%s%N`.
// Prints the window's id and the milliseconds from the launch to the paint, taken half way between
// the last look that did not see it and the first that did. Exits 1 at the timeout.
#include "game/board_geometry.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace {

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// A window not yet mapped, or gone, is not an error here: the next look tries again.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool NameBegins(Display* display, Window window, std::string_view title) {
  XTextProperty name{};
  if (!XGetWMName(display, window, &name) || !name.value) return false;
  const std::string_view text(reinterpret_cast<const char*>(name.value), name.nitems);
  const bool begins = text.substr(0, title.size()) == title;
  XFree(name.value);
  return begins;
}

// The first viewable window under `parent` whose name begins with `title`, depth first.
Window FindWindow(Display* display, Window parent, std::string_view title) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    if (NameBegins(display, children[i], title) && Viewable(display, children[i]))
      found = children[i];
    else
      found = FindWindow(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

// The colour at each position's centre, one line of pixels a row, so that the looks cost the X
// server, which also draws for the program measured, next to nothing.
bool RowShowsPaint(Display* display, Window window, int row, bool floor) {
  XImage* line = XGetImage(display, window, 0, TileCentre({0, row}).Y, BoardWidth * TileSize, 1,
                           AllPlanes, ZPixmap);
  if (!line) return false;
  bool painted = true;
  for (int col = 0; col < BoardWidth && painted; ++col) {
    const unsigned long rgb = XGetPixel(line, TileCentre({col, 0}).X, 0) & 0xffffff;
    painted = floor ? rgb == 0x006000 : rgb != 0 && rgb != 0xffffff;
  }
  XDestroyImage(line);
  return painted;
}

bool ShowsPaint(Display* display, Window window, bool floor) {
  for (int row = 0; row < BoardHeight; ++row)
    if (!RowShowsPaint(display, window, row, floor)) return false;
  return true;
}

void PauseAMillisecond() {
  const timespec pause{0, 1'000'000};
  nanosleep(&pause, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s TITLE board|floor STARTED_NS TIMEOUT_MS\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  const bool floor = std::strcmp(argv[2], "floor") == 0;
  const std::int64_t started = std::stoll(argv[3]);
  const std::int64_t deadline = started + std::stoll(argv[4]) * 1'000'000;

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_paint: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  Window window = 0;
  std::int64_t unseen = NowNs();
  while (!window || !ShowsPaint(display, window, floor)) {
    unseen = NowNs();
    if (unseen > deadline) {
      std::fprintf(stderr, "first_paint: no painted window \"%s\" in time\n", title.c_str());
      return 1;
    }
    if (!window) window = FindWindow(display, DefaultRootWindow(display), title);
    PauseAMillisecond();
  }
  const std::int64_t seen = NowNs();
  std::printf("%lu %lld\n", window,
              static_cast<long long>(((unseen + seen) / 2 - started) / 1'000'000));
  XCloseDisplay(display);
  return 0;
}
