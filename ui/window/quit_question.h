// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QWidget;

// The quit question with Yes and No; anything but Yes keeps the game.
QMessageBox::StandardButton AskToQuit(QWidget* parent);
