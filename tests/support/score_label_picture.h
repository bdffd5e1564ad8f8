// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The score display exactly as the main window draws it when it shows `text`: a main window of
// its own is made in `appDir` (which must hold the tile sheet, and gets the score file), shown,
// and its label drawn, at `scale` device pixels a pixel. Needs a QApplication.
QImage ScoreLabelPicture(const QString& appDir, const QString& text, int scale = 1);
