// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/window_decoration.h"

#include <wayland-client-core.h>
#include <QGuiApplication>
#include <QWaylandClientExtension>

namespace {

// Enough of the decoration manager's interface to find it among the compositor's globals by
// its name; it is never bound.
constexpr wl_interface DecorationManager{"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};

// Looks, on Qt's own connection, at what the compositor announced as the program started.
class TDecorationOffer : public QWaylandClientExtension {
 public:
  TDecorationOffer() : QWaylandClientExtension(1) { initialize(); }

  const wl_interface* extensionInterface() const override { return &DecorationManager; }
  void bind(wl_registry*, int, int) override {}
};

bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

bool PlayerChoseDecorations() {
  return qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0 ||
         !qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION");
}

bool CompositorOffersDecorations() { return TDecorationOffer().isActive(); }

}  // namespace

bool DrawsOwnTitleBar() {
  // The offer can only be asked for on Wayland, where the platform is Qt's Wayland client.
  return OnWayland() && !PlayerChoseDecorations() && !CompositorOffersDecorations();
}
