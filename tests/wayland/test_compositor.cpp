// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/test_compositor.h"

#include <wayland-server-core.h>
#include <QWaylandOutput>
#include <QWaylandOutputMode>
#include <QWaylandSeat>
#include <QWaylandSurface>
#include <QWaylandView>
#include <QWaylandXdgDecorationManagerV1>
#include <QWaylandXdgShell>
#include <algorithm>

namespace {

constexpr QSize ScreenSize(1280, 1024);

}  // namespace

TTestCompositor::TTestCompositor(const QString& socketName, int scale, TDecorations decorations)
    : scale_(scale) {
  compositor_.setSocketName(socketName.toUtf8());
  // Shared memory only: there is no GPU, and the test reads the pixels back.
  compositor_.setUseHardwareIntegrationExtension(false);
  shell_ = new QWaylandXdgShell(&compositor_);
  outputWindow_.resize(ScreenSize);
  output_ = new QWaylandOutput(&compositor_, &outputWindow_);
  output_->setSizeFollowsWindow(false);
  const QWaylandOutputMode mode(ScreenSize * scale, 60000);
  output_->addMode(mode, true);
  output_->setCurrentMode(mode);
  output_->setScaleFactor(scale);
  compositor_.setDefaultOutput(output_);
  connect(shell_, &QWaylandXdgShell::toplevelCreated, this, &TTestCompositor::AddToplevel);
  compositor_.create();
  if (decorations == TDecorations::ByServer) OfferServerSideDecorations();
}

void TTestCompositor::OfferServerSideDecorations() {
  auto* manager = new QWaylandXdgDecorationManagerV1;
  manager->setParent(&compositor_);
  manager->setExtensionContainer(&compositor_);
  manager->setPreferredMode(QWaylandXdgToplevel::ServerSideDecoration);
  manager->initialize();
}

TTestCompositor::~TTestCompositor() = default;

TTestCompositor::TWindow* TTestCompositor::FindWindow(const QString& title) const {
  for (const auto& window : windows_)
    if (window->Toplevel->title() == title) return window.get();
  return nullptr;
}

void TTestCompositor::AddToplevel(QWaylandXdgToplevel* toplevel, QWaylandXdgSurface* xdgSurface) {
  auto window = std::make_unique<TWindow>();
  window->XdgSurface = xdgSurface;
  window->Toplevel = toplevel;
  window->View = std::make_unique<QWaylandView>();
  QWaylandSurface* surface = xdgSurface->surface();
  window->View->setSurface(surface);
  window->View->setOutput(output_);
  TWindow* added = window.get();
  const QWaylandView* view = window->View.get();
  windows_.push_back(std::move(window));
  CountRequests(toplevel, added);
  connect(surface, &QWaylandSurface::redraw, view, [this, added] { TakeBuffer(added); });
  // A client closing a window destroys the role, the xdg surface and the surface in turn; one
  // that quits, all it has in no set order. The window goes with the first of them.
  const auto drop = [this, added] { DropWindow(added); };
  connect(toplevel, &QObject::destroyed, view, drop);
  connect(xdgSurface, &QObject::destroyed, view, drop);
  connect(surface, &QWaylandSurface::surfaceDestroyed, view, drop);
  // Sent as the compositor flushes, once done with the request: a flush from within it would
  // destroy a client found gone.
  compositor_.defaultSeat()->setKeyboardFocus(surface);
}

void TTestCompositor::CountRequests(QWaylandXdgToplevel* toplevel, TWindow* window) {
  connect(toplevel, &QWaylandXdgToplevel::setMaximized, window->View.get(),
          [window] { ++window->MaximiseRequests; });
  connect(toplevel, &QWaylandXdgToplevel::setMinimized, window->View.get(),
          [window] { ++window->MinimiseRequests; });
  connect(toplevel, &QWaylandXdgToplevel::startMove, window->View.get(),
          [window] { ++window->MoveRequests; });
}

void TTestCompositor::TakeBuffer(TWindow* window) {
  if (!IsOpen(window)) return;
  window->View->advance();
  const QImage image = window->View->currentBuffer().image();
  if (!image.isNull()) {
    window->Picture = image.convertToFormat(QImage::Format_RGB32);
    ++window->Commits;
  }
  QWaylandSurface* surface = window->View->surface();
  surface->frameStarted();
  surface->sendFrameCallbacks();
  emit Committed(window);
}

TTestCompositor::TWindows::iterator TTestCompositor::Opened(const TWindow* window) {
  return std::ranges::find_if(windows_, [window](const auto& w) { return w.get() == window; });
}

bool TTestCompositor::IsOpen(const TWindow* window) { return Opened(window) != windows_.end(); }

// Runs while the server destroys the client's objects, maybe all of them as the client quit. A
// flush from here would find that client's socket closed and destroy the client once more, in
// the middle of this; so the rest waits until the server is done.
void TTestCompositor::DropWindow(TWindow* window) {
  const auto open = Opened(window);
  if (open == windows_.end()) return;
  QWaylandSurface* surface = window->View->surface();
  const bool hadFocus = surface && compositor_.defaultSeat()->keyboardFocus() == surface;
  leaving_.push_back(std::move(*open));
  windows_.erase(open);
  QMetaObject::invokeMethod(
      this, [this, hadFocus] { LetGo(hadFocus); }, Qt::QueuedConnection);
}

void TTestCompositor::LetGo(bool hadFocus) {
  leaving_.clear();
  // Like a desktop, give the keyboard back to the window below.
  if (hadFocus && !windows_.empty()) GiveFocus(windows_.back().get());
}

// Events wait in the clients' queues until the next flush; the test wants them sent now.
void TTestCompositor::Flush() { wl_display_flush_clients(compositor_.display()); }

void TTestCompositor::Send(const std::function<void(QWaylandSeat&)>& input) {
  input(*compositor_.defaultSeat());
  Flush();
}

void TTestCompositor::MovePointer(TWindow& window, QPointF position) {
  Send([&](QWaylandSeat& seat) { seat.sendMouseMoveEvent(window.View.get(), position, position); });
}

void TTestCompositor::PointerLeave() {
  Send([](QWaylandSeat& seat) { seat.setMouseFocus(nullptr); });
}

void TTestCompositor::Press() {
  Send([](QWaylandSeat& seat) { seat.sendMousePressEvent(Qt::LeftButton); });
}

void TTestCompositor::Release() {
  Send([](QWaylandSeat& seat) { seat.sendMouseReleaseEvent(Qt::LeftButton); });
}

void TTestCompositor::ClickAndLeave() {
  Send([](QWaylandSeat& seat) {
    seat.sendMousePressEvent(Qt::LeftButton);
    seat.sendMouseReleaseEvent(Qt::LeftButton);
    seat.setMouseFocus(nullptr);
  });
}

void TTestCompositor::AskToResize(TWindow& window, QSize size) {
  QList<QWaylandXdgToplevel::State> states;
  if (window.Toplevel->activated()) states.append(QWaylandXdgToplevel::ActivatedState);
  window.Toplevel->sendConfigure(size, states);
  Flush();
}

void TTestCompositor::AskToClose(TWindow& window) {
  window.Toplevel->sendClose();
  Flush();
}

void TTestCompositor::GiveFocus(TWindow* window) {
  Send([window](QWaylandSeat& seat) {
    seat.setKeyboardFocus(window ? window->View->surface() : nullptr);
  });
}

void TTestCompositor::Key(int qtKey) {
  Send([qtKey](QWaylandSeat& seat) {
    seat.sendKeyEvent(qtKey, true);
    seat.sendKeyEvent(qtKey, false);
  });
}

void TTestCompositor::KeyDown(int qtKey) {
  Send([qtKey](QWaylandSeat& seat) { seat.sendKeyEvent(qtKey, true); });
}

void TTestCompositor::KeyUp(int qtKey) {
  Send([qtKey](QWaylandSeat& seat) { seat.sendKeyEvent(qtKey, false); });
}
