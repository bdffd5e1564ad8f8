/*
 * Builds a Gulim font sized in pixels, with other Korean families as fallbacks.
 */
#include "ui/fonts.h"

QFont GulimFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"굴림", "Baekmuk Gulim", "NanumGothic"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
