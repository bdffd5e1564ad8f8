// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/about_box.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "game/scoring.h"
#include "ui/texts/dialog_texts.h"
#include "ui/window/fonts.h"
#include "ui/window/screen_centre.h"

namespace {

// Puts together a small dialog of fixed size that tells the program's version, game and scoring.
// The constructor places every part at pixel coordinates, and the helpers here make frames and
// labels as children of the box, which deletes them when it goes. With no layout, a longer text
// does not push its neighbours aside.
void AddBevel(QWidget* box, const QRect& geometry) {
  auto* bevel = new QFrame(box);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(geometry);
}

// The font is set before adjustSize, which measures the text in it; `at` is the top left corner.
void AddLabel(QWidget* box, const QPoint& at, int pixelSize, bool bold, const QString& text) {
  auto* label = new QLabel(text, box);
  label->setFont(GulimFont(pixelSize, bold));
  label->move(at);
  label->adjustSize();
}

// Qt picks the file that suits the pixels asked for, so on a denser screen the 32-pixel picture
// can come from the larger one.
QIcon AboutIcon() {
  QIcon icon;
  icon.addFile(":/icons/about-icon-32.png", QSize(32, 32));
  icon.addFile(":/icons/about-icon-48.png", QSize(48, 48));
  return icon;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(TDialogTexts::AboutTitle());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(GulimFont(12));
  setFixedSize(272, 186);

  // Reaches down to y = 5 + 146 = 151, which leaves the button at 157 clear below it.
  AddBevel(this, QRect(6, 5, 261, 146));
  AddBevel(this, QRect(18, 17, 47, 37));

  auto* image = new QLabel(this);
  image->setGeometry(25, 20, 32, 32);
  image->setPixmap(AboutIcon().pixmap(QSize(32, 32)));

  AddLabel(this, {88, 21}, 16, true, TDialogTexts::AboutProgram());
  AddLabel(this, {168, 42}, 12, true, TDialogTexts::AboutVersion(BOLVANE_VERSION));
  AddLabel(this, {20, 69}, 13, false, TDialogTexts::AboutGame());
  AddLabel(this, {20, 85}, 13, false, TDialogTexts::AboutScoring());
  AddLabel(this, {20, 101}, 13, false, TDialogTexts::AboutBonus(ClearingBonus));
  AddLabel(this, {107, 126}, 13, false, TDialogTexts::AboutAuthor());

  auto* okButton = new QPushButton(TDialogTexts::AboutClose(), this);
  okButton->setGeometry(97, 157, 86, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  CentreOnScreen(*this);
}
