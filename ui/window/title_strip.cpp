// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/title_strip.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <functional>

#include "ui/texts/window_texts.h"

namespace {

// Builds a title bar inside a frameless window and paints it in the desktop's palette. AddTo
// shifts the window's present children down, enlarges the window, then creates the strip as a
// child at the top, which the window owns. The strip's constructor places two buttons and wires
// them straight to the window's minimise and close slots. The painted title and the buttons share
// the same rectangle functions, so the text ends short of the buttons at whatever width.
constexpr int ButtonSize = 18;
constexpr int ButtonGap = 3;
constexpr int TitleIndent = 6;

// The strip sits on the game's black window; it keeps the desktop's own colours.
QPalette DesktopPalette() { return QGuiApplication::palette(); }

class TStripButton : public QAbstractButton {
 public:
  using TGlyph = std::function<void(QPainter&, QRectF)>;

  TStripButton(QWidget* strip, const QString& name, TGlyph glyph)
      : QAbstractButton(strip), glyph_(std::move(glyph)) {
    setAccessibleName(name);
    // As in any title bar, the keys stay where they were.
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the button as the pointer enters or leaves; paintEvent picks the lighter fill
    // from underMouse.
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QPalette colours = DesktopPalette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels despite antialiasing: an
    // 18-pixel button gives a box from 0.5 to 17.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(colours.color(QPalette::Dark));
    painter.setBrush(colours.color(isDown()       ? QPalette::Mid
                                   : underMouse() ? QPalette::Light
                                                  : QPalette::Button));
    painter.drawRect(box);
    painter.setPen(QPen(colours.color(QPalette::ButtonText), 1.5));
    glyph_(painter, box.adjusted(5, 5, -5, -5));
  }

 private:
  TGlyph glyph_;
};

void DrawMinimise(QPainter& painter, QRectF area) {
  painter.drawLine(area.bottomLeft(), area.bottomRight());
}

void DrawClose(QPainter& painter, QRectF area) {
  painter.drawLine(area.topLeft(), area.bottomRight());
  painter.drawLine(area.topRight(), area.bottomLeft());
}

// Null for other classes lets Qt go on to its other accessibility factories.
QAccessibleInterface* StripPart(const QString& className, QObject* object) {
  if (className != "TTitleStrip") return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::TitleBar);
}

// Child windows such as dialogs are skipped, since their position is on the screen and not within
// this window.
void MoveDown(QWidget& window, int by) {
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) child->move(child->pos() + QPoint(0, by));
}

}  // namespace

// The margin above also serves on the right: (24 - 18) / 2 = 3, so a 200-pixel strip puts the
// button at x = 179.
QRect TTitleStrip::CloseButtonRect(int width) {
  const int top = (Height - ButtonSize) / 2;
  return QRect(width - top - ButtonSize, top, ButtonSize, ButtonSize);
}

QRect TTitleStrip::MinimiseButtonRect(int width) {
  return CloseButtonRect(width).translated(-ButtonSize - ButtonGap, 0);
}

void TTitleStrip::AddTo(QWidget& window) {
  const QSize client = window.size();
  // Must run before the strip exists, or the strip would be moved down with the other children.
  MoveDown(window, Height);
  // Alone: beside the hints for a title bar's buttons, Qt drops it.
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(client.width(), client.height() + Height);
  new TTitleStrip(window);
}

TTitleStrip::TTitleStrip(QWidget& window) : QWidget(&window) {
  QAccessible::installFactory(StripPart);
  setGeometry(0, 0, window.width(), Height);
  setAccessibleName(window.windowTitle());
  QFont font = window.font();
  font.setBold(true);
  setFont(font);

  auto* minimise = new TStripButton(this, TWindowTexts::MinimiseButtonName(), DrawMinimise);
  minimise->setGeometry(MinimiseButtonRect(width()));
  connect(minimise, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
  auto* close = new TStripButton(this, TWindowTexts::CloseButtonName(), DrawClose);
  close->setGeometry(CloseButtonRect(width()));
  connect(close, &QAbstractButton::clicked, &window, &QWidget::close);
}

void TTitleStrip::paintEvent(QPaintEvent*) {
  const QPalette colours = DesktopPalette();
  const bool active = window()->isActiveWindow();
  QPainter painter(this);
  painter.fillRect(rect(), colours.color(active ? QPalette::Highlight : QPalette::Mid));
  painter.setPen(colours.color(active ? QPalette::HighlightedText : QPalette::WindowText));
  // Leaves one indent before the text and one after: with the minimise button at x = 158, the
  // title is 146 wide and ends at 152.
  const QRect title(TitleIndent, 0, MinimiseButtonRect(width()).left() - 2 * TitleIndent, Height);
  painter.drawText(
      title, Qt::AlignLeft | Qt::AlignVCenter,
      fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, title.width()));
}

void TTitleStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Moved by the desktop, which alone knows where the window is.
  if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
}

// The strip's colours depend on whether the window is active, so each change needs a repaint.
bool TTitleStrip::event(QEvent* event) {
  // Passed on by the window to what it holds.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
    update();
  return QWidget::event(event);
}
