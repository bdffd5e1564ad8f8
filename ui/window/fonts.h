// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's font: the original face first, then Debian's Korean fonts.
QFont GulimFont(int pixelSize, bool bold = false);
