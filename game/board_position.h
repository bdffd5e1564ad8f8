// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A position by column and row, equal when both are.
struct TBoardPosition {
  int Col = 0;
  int Row = 0;

  bool operator==(const TBoardPosition&) const = default;
};
