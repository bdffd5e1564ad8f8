// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/fonts.h"

#include <QStringList>

// Lists three families for Qt to try in order, sized in pixels, not points.
QFont GulimFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(QStringList{"굴림", "Baekmuk Gulim", "NanumGothic"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
