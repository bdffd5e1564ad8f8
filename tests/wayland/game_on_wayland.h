// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "scores/table/score_list.h"
#include "tests/support/seen_board.h"
#include "tests/wayland/test_compositor.h"

// The real program, copied into a folder of its own with a score file the test chose, running
// under a test compositor of its own at the given output scale.
class TGameOnWayland {
 public:
  static constexpr int ClientWidth = 601;
  static constexpr int ClientHeight = 431;
  static constexpr int WaitMs = 5000;  // generous: CI may be a loaded two-core machine
  // A start loads Qt's plugins and fonts, which a loaded machine may take several times as long
  // for.
  static constexpr int StartMs = 4 * WaitMs;

  TGameOnWayland(
      const QString& programDir, int scale, const TScoreList& scores,
      TTestCompositor::TDecorations decorations = TTestCompositor::TDecorations::ByClient,
      const QProcessEnvironment& extraEnvironment = {});
  ~TGameOnWayland();

  TTestCompositor& Compositor() { return *compositor_; }
  TTestCompositor::TWindow& MainWindow() { return *mainWindow_; }
  QProcess& Program() { return program_; }
  QString GameDir() const { return dir_.filePath("game"); }
  QString Output() const;  // what the program wrote on its terminal

  // The main window's client area as the compositor has it, in buffer pixels, and scaled back
  // to logical pixels (one pixel of each scale x scale block).
  QImage ClientPicture() const;
  QImage LogicalClientPicture() const;
  TSeenBoard Board() const;
  // The score display as shown, in buffer pixels.
  QImage ScoreLabel() const;
  // The score display as the game draws `text` at this scale (drawn by a window of the game made
  // in this process).
  QImage ExpectedScoreLabel(const QString& text);

  // Pointer input in client coordinates (logical pixels) of the main window.
  void PointAt(QPointF client);
  void PointAtSquare(QPoint square) { PointAt(QPointF(square * 40 + QPoint(20, 20))); }
  void ClickAt(QPointF client);

  // Waits, processing events, until `condition` holds; false after WaitMs.
  bool WaitFor(const std::function<bool()>& condition, int ms = WaitMs);
  // Lets about `ticks` game ticks pass.
  void LetTicksPass(int ticks);
  // Waits until the main window has committed `commits` more pictures.
  bool WaitForCommits(int commits);

 private:
  QPoint ClientOrigin() const;

  QTemporaryDir dir_;
  QImage tileSheet_;
  std::unique_ptr<TTestCompositor> compositor_;
  QProcess program_;
  TTestCompositor::TWindow* mainWindow_ = nullptr;
};
