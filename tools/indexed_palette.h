// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Converts `image` to Format_Indexed8 with a palette of at most 256 colours cut from its own
// colours (median cut), so that smooth shading survives the reduction.
QImage ToIndexed8(const QImage& image);
