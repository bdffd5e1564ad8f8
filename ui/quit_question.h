#pragma once

#include <QMessageBox>

class QWidget;

// "정말 끝내시려우..?" with Yes and No; anything but Yes keeps the game.
QMessageBox::StandardButton AskToQuit(QWidget* parent);
