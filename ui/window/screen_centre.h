// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps the window, frame included, centred on its screen until it first shows with its frame:
// under X11 the frame is known only some time after the window is mapped.
void CentreOnScreen(QWidget& window);
