// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/about_box.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "game/scoring.h"
#include "ui/window/fonts.h"
#include "ui/window/screen_centre.h"

namespace {

void AddBevel(QWidget* box, const QRect& geometry) {
  auto* bevel = new QFrame(box);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(geometry);
}

void AddLabel(QWidget* box, const QPoint& at, int pixelSize, bool bold, const QString& text) {
  auto* label = new QLabel(text, box);
  label->setFont(GulimFont(pixelSize, bold));
  label->move(at);
  label->adjustSize();
}

QIcon AboutIcon() {
  QIcon icon;
  icon.addFile(":/icons/about-icon-32.png", QSize(32, 32));
  icon.addFile(":/icons/about-icon-48.png", QSize(48, 48));
  return icon;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Orimdal");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(GulimFont(12));
  setFixedSize(272, 186);

  AddBevel(this, QRect(6, 5, 261, 146));
  AddBevel(this, QRect(18, 17, 47, 37));

  auto* image = new QLabel(this);
  image->setGeometry(25, 20, 32, 32);
  image->setPixmap(AboutIcon().pixmap(QSize(32, 32)));

  AddLabel(this, {88, 21}, 16, true, "Bolvane");
  AddLabel(this, {168, 42}, 12, true, QString("%1판").arg(BOLVANE_VERSION));
  AddLabel(this, {20, 69}, 13, false, "이웃한 같은 색 돌을 없애는 놀이");
  AddLabel(this, {20, 85}, 13, false, "큰 무리일수록 점수가 커집니다");
  AddLabel(this, {20, 101}, 13, false, QString("판을 다 비우면 %1점 더!").arg(ClearingBonus));
  AddLabel(this, {107, 126}, 13, false, "Orimdal 만듦");

  auto* okButton = new QPushButton("닫기(&C)", this);
  okButton->setGeometry(97, 157, 86, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  CentreOnScreen(*this);
}
