// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The program's icon, `size` pixels square (Format_ARGB32): a joined group of three stones and
// one odd stone on a dark rounded board, transparent around the board.
QImage DrawProgramIcon(int size);

// The About box's picture, `size` pixels square and opaque (Format_ARGB32): three stones stacked
// on a dark ground.
QImage DrawAboutPicture(int size);
