/*
 * Declares the helper that centres a window on the screen it is on.
 */
#pragma once

class QWidget;

void CentreOnScreen(QWidget& window);
