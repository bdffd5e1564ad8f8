// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

inline constexpr int ClearingBonus = 1000;

constexpr int RemovalGain(int removed) { return removed * removed; }
