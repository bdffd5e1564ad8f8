// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the whole program: what any program that shows this window must do. A window
// of the game's size with a picture of the board's size above a panel of the same captions in
// the same fonts, and nothing of the game's own: no tile sheet, sound, score file or timer.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include "drawing/board_picture.h"
#include "ui/window/fonts.h"

namespace {

constexpr int PanelHeight = 30;
constexpr int Width = TBoardPicture::Width;
constexpr int Height = TBoardPicture::Height + PanelHeight;
// Neither the black nor the white of a bare X screen, so its first paint is seen.
constexpr QRgb PictureColour = qRgb(0, 96, 0);

class TPicture : public QWidget {
 public:
  explicit TPicture(QWidget* parent)
      : QWidget(parent),
        picture_(TBoardPicture::Width, TBoardPicture::Height, QImage::Format_RGB32) {
    picture_.fill(PictureColour);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(picture_.rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

void AddButton(QWidget* panel, int x, const QString& caption) {
  auto* button = new QToolButton(panel);
  button->setText(caption);
  button->setAutoRaise(true);
  button->setGeometry(x, 4, 50, 24);
}

QWidget* Panel(QWidget* window) {
  auto* panel = new QFrame(window);
  panel->setGeometry(0, TBoardPicture::Height, Width, PanelHeight);
  panel->setAutoFillBackground(true);
  auto* score = new QLabel("0", panel);
  score->setGeometry(237, 5, 126, 21);
  score->setAlignment(Qt::AlignCenter);
  score->setFont(GulimFont(21, true));
  for (const auto& [x, caption] :
       {std::pair{2, "시작"}, {53, "점수"}, {104, "끝"}, {497, "옵션"}, {548, "..."}})
    AddButton(panel, x, QString::fromUtf8(caption));
  return panel;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor window");
  window.setFont(GulimFont(12));
  window.setFixedSize(Width, Height);
  new TPicture(&window);
  Panel(&window);
  window.show();
  return app.exec();
}
