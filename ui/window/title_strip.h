// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

// A title bar of the window's own, for where nothing else draws one: the window's title, a
// minimise and a close button, and a press on the title that lets the desktop move the window.
// There is no maximise: the window keeps its fixed size. The close goes the way of any close
// of the window.
class TTitleStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Height = 24;

  // In the strip's coordinates, for a strip `width` pixels wide.
  static QRect CloseButtonRect(int width);
  static QRect MinimiseButtonRect(int width);

  // Before `window` is first shown: it goes frameless and grows by the strip above, and what it
  // holds moves down under the strip, keeping its place in the client area.
  static void AddTo(QWidget& window);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  explicit TTitleStrip(QWidget& window);
};
