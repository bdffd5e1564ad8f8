// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_navigation.h"

#include <cstdlib>
#include <tuple>

namespace {

struct TOffset {
  int Along;
  int Across;  // positive below or to the left
};

// Where `to` lies as seen from `from` facing `direction`.
TOffset OffsetToward(TDirection direction, TBoardPosition from, TBoardPosition to) {
  const int dCol = to.Col - from.Col;
  const int dRow = to.Row - from.Row;
  switch (direction) {
    case TDirection::Left:
      return {-dCol, dRow};
    case TDirection::Right:
      return {dCol, dRow};
    case TDirection::Up:
      return {-dRow, -dCol};
    case TDirection::Down:
      return {dRow, -dCol};
  }
  return {0, 0};
}

using TRank = std::tuple<int, int, int>;

// The stone with the lowest rank; rankOf gives nullopt for stones out of the question.
template <typename RankOf>
std::optional<TBoardPosition> LowestRankedStone(const TBoard& board, RankOf rankOf) {
  std::optional<TBoardPosition> best;
  TRank bestRank;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      if (!board[col][row].HasStone()) continue;
      const std::optional<TRank> rank = rankOf(TBoardPosition{col, row});
      if (!rank || (best && bestRank <= *rank)) continue;
      best = TBoardPosition{col, row};
      bestRank = *rank;
    }
  return best;
}

}  // namespace

TBoardPosition NextGroupToward(const TBoard& board, TBoardPosition from, TDirection direction) {
  const TBoard group = board.GroupAt(from);
  const auto toward = [&](TBoardPosition stone) -> std::optional<TRank> {
    const TOffset offset = OffsetToward(direction, from, stone);
    if (offset.Along <= 0 || group[stone.Col][stone.Row].Selected) return std::nullopt;
    // Ties across go below (where stones gather) or to the left.
    return TRank{offset.Along, std::abs(offset.Across), -offset.Across};
  };
  return LowestRankedStone(board, toward).value_or(from);
}

std::optional<TBoardPosition> NearestStone(const TBoard& board, TBoardPosition from) {
  const auto distance = [&](TBoardPosition stone) -> std::optional<TRank> {
    const int dCol = stone.Col - from.Col;
    const int dRow = stone.Row - from.Row;
    return TRank{dCol * dCol + dRow * dRow, -stone.Row, stone.Col};
  };
  return LowestRankedStone(board, distance);
}
