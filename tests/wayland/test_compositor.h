// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QWaylandCompositor>
#include <QWaylandXdgShell>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

class QWaylandOutput;
class QWaylandSeat;
class QWaylandSurface;
class QWaylandView;

// A Wayland compositor for tests: one output, one seat, xdg-shell windows. It draws nothing and
// needs no screen; it keeps the last picture each window sent, gives new windows the keyboard
// (which activates them) and sends pointer and key input on the test's command.
class TTestCompositor : public QObject {
  Q_OBJECT

 public:
  struct TWindow {
    QPointer<QWaylandXdgSurface> XdgSurface;
    QPointer<QWaylandXdgToplevel> Toplevel;
    std::unique_ptr<QWaylandView> View;
    QImage Picture;   // the last committed buffer, in buffer pixels
    int Commits = 0;  // buffers committed so far
    // What the client asked of the desktop, so far.
    int MaximiseRequests = 0;
    int MinimiseRequests = 0;
    int MoveRequests = 0;
  };

  // Who draws the windows' title bars and borders: each client as it likes, or the compositor
  // for every client that agrees to it.
  enum class TDecorations { ByClient, ByServer };

  // The socket is made in $XDG_RUNTIME_DIR; `scale` is the output's scale factor.
  TTestCompositor(const QString& socketName, int scale,
                  TDecorations decorations = TDecorations::ByClient);
  ~TTestCompositor() override;

  int Scale() const { return scale_; }

  // The open toplevel window with this title, if any.
  TWindow* FindWindow(const QString& title) const;

  // Pointer input, in surface coordinates of `window` (logical pixels).
  void MovePointer(TWindow& window, QPointF position);
  void PointerLeave();
  void Press();
  void Release();
  // A click and the pointer leaving, sent together: the client reads them in one go.
  void ClickAndLeave();

  // Asks the window to take `size` (as a tiling desktop would), keeping its activation.
  void AskToResize(TWindow& window, QSize size);

  // Asks the window to close, as the desktop's close button does.
  void AskToClose(TWindow& window);

  // Keyboard: focus (which also sets the activated state), and keys by their Qt key code.
  void GiveFocus(TWindow* window);
  void Key(int qtKey);  // pressed and released
  // A key held down: the client repeats it as the seat's repeat settings say, until KeyUp.
  void KeyDown(int qtKey);
  void KeyUp(int qtKey);

 signals:
  void Committed(TWindow* window);

 private:
  using TWindows = std::vector<std::unique_ptr<TWindow>>;

  void OfferServerSideDecorations();
  void AddToplevel(QWaylandXdgToplevel* toplevel, QWaylandXdgSurface* xdgSurface);
  void CountRequests(QWaylandXdgToplevel* toplevel, TWindow* window);
  void TakeBuffer(TWindow* window);
  TWindows::iterator Opened(const TWindow* window);
  bool IsOpen(const TWindow* window);
  void DropWindow(TWindow* window);
  void LetGo(bool hadFocus);
  void Flush();
  void Send(const std::function<void(QWaylandSeat&)>& input);

  const int scale_;
  QWindow outputWindow_;
  QWaylandCompositor compositor_;
  QWaylandXdgShell* shell_;
  QWaylandOutput* output_;
  // The windows' views, and with them the connections to the client's objects, go before the
  // compositor.
  TWindows windows_;  // in the order they appeared
  TWindows leaving_;  // closed, kept until the server is done
};
