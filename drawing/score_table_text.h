// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "scores/table/score_list.h"

// One line of the table, "%-15s : %10d" with the widths counted in display columns.
std::string FormatScoreLine(const TScoreCell& cell);
