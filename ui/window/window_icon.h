// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Gives the application its window icon once `window` has painted its first frame: decoding
// the icon costs more than that frame, which a player waits for, while the window manager
// shows the icon whenever it comes.
void SetWindowIconAfterFirstPaint(QWidget& window, const QString& iconFile);
