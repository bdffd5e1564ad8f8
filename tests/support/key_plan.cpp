// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/key_plan.h"

#include <array>
#include <map>
#include <queue>

namespace {

using TPath = std::vector<TDirection>;

// The shortest key sequence to every position the arrows reach from `from`.
std::map<std::pair<int, int>, TPath> Reachable(const TBoard& board, TBoardPosition from) {
  // A breadth-first search: positions leave the queue in order of path length, so the first path
  // to reach a position is a shortest one. Among equals, the order of this array decides.
  constexpr std::array directions = {TDirection::Left, TDirection::Right, TDirection::Up,
                                     TDirection::Down};
  // The start is reached with no keys at all, so a plan may have an empty key list.
  std::map<std::pair<int, int>, TPath> paths{{{from.Col, from.Row}, {}}};
  std::queue<TBoardPosition> next;
  next.push(from);
  while (!next.empty()) {
    const TBoardPosition at = next.front();
    next.pop();
    for (const TDirection direction : directions) {
      const TBoardPosition to = NextGroupToward(board, at, direction);
      // Skipping known positions keeps the shortest path and ends the search; it also covers a key
      // that does not move the position.
      if (paths.contains({to.Col, to.Row})) continue;
      TPath path = paths.at({at.Col, at.Row});
      path.push_back(direction);
      paths.emplace(std::pair{to.Col, to.Row}, std::move(path));
      next.push(to);
    }
  }
  return paths;
}

TBoard AfterRemoving(const TBoard& board, TBoardPosition at) {
  // The work is done on the board that GroupAt returns, so the caller's board stays as it was. The
  // marked stones have to go before the rest settles.
  TBoard after = board.GroupAt(at);
  after.RemoveMarked();
  after.Settle();
  return after;
}

void TellWhatFollows(const TBoard& board, TKeyPlan& plan) {
  TBoard after = AfterRemoving(board, plan.To);
  plan.EndsGame = after.CheckGameEnd() != GameEnd::MovesLeft;
  // If there is no stone to move to, the position stays where the group was.
  const TBoardPosition keys = NearestStone(after, plan.To).value_or(plan.To);
  plan.GroupAtKeysAfter = after.GroupSize(keys) > 1;
}

}  // namespace

std::optional<TKeyPlan> PlanMove(const TBoard& board, TBoardPosition from) {
  from = NearestStone(board, from).value_or(from);
  std::optional<TKeyPlan> best;
  for (const auto& [at, path] : Reachable(board, from)) {
    const TBoardPosition to{at.first, at.second};
    if (!board[to.Col][to.Row].HasStone()) continue;
    const int size = board.GroupSize(to);
    if (size < 2) continue;
    // A larger group wins at any distance, an equal one only with fewer keys: after a group of 4
    // at 3 keys, a group of 5 at 9 keys replaces it, but another 4 at 3 keys does not. A full tie
    // keeps the lower column, then the lower row, as the map is sorted that way.
    if (best &&
        (size < best->GroupSize || (size == best->GroupSize && path.size() >= best->Keys.size())))
      continue;
    best = TKeyPlan{path, to, size};
  }
  if (best) TellWhatFollows(board, *best);
  return best;
}
