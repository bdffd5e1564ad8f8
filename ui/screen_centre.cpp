/*
 * Moves a window so that its frame, title bar included, is centred in the available area of its
 * screen; a window without a screen stays where it is.
 */
#include "ui/screen_centre.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}
