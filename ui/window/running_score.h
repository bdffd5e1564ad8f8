// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

// The score display shows the running score in decimal, and names itself by it.
void ShowRunningScore(QLabel& label, int score);
