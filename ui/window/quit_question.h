// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class QWidget;

// "정말 끝내시려우..?" with Yes and No; anything but Yes keeps the game.
QMessageBox::StandardButton AskToQuit(QWidget* parent);
