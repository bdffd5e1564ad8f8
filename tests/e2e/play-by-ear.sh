#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game of the real program played from the accessibility bus alone, never from the
# screen: play-by-ear.py hears how to play once as the game starts, reads the board's cells,
# moves with the arrows, removes with Space and checks what it hears of each removal and of the
# end (only the cells whose names changed may say so, and the focus is told once), answers the
# name prompt, and starts a new game from the 시작 button, under which no cell may be told
# focused; its score must be the one in the score file. With --with-screen-reader, Orca runs as
# well and must say every piece of news the player heard, in order: the first deal once, each
# removal with its points and score, the end with its score, the name prompt with that score and
# the score table; then a new game (Ctrl+N), and Ctrl+H in the middle of it ending the game and
# telling how to start the next.
#
#   play-by-ear.sh BOLVANE E2E_PROBE [--with-screen-reader]
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE plans the keys.
# On failure, or with BOLVANE_E2E_KEEP=1, the logs are kept and their folder is printed.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ] || [[ ! "${3:---with-screen-reader}" =~ ^--with-screen-reader$ ]]; then
  sed -n 's/^#   \(play-by-ear.sh .*\)/usage: \1/p' "$0" >&2
  exit 2
fi
program=$1
probe=$2
mode=${3:-}
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
# shellcheck source=desktop-services.sh
source "$(dirname "$0")/desktop-services.sh"

start_x_session
check="accessibility bus"
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  fail "no Python bindings of the accessibility library (./dev test installs them)"
fi
start_session_bus
use_accessibility_bus
[ "$mode" != --with-screen-reader ] || start_orca

write_scores_any_game_beats

check="game by ear"
name=EarPlayer
heard=$work/by-ear.log
timeout "$(scaled 300)" /usr/bin/python3 "$(dirname "$0")/play-by-ear.py" "$probe" "$name" ${orca_log:+"$orca_log"} \
  >"$heard" 2>&1 &
ear_pid=$!
track "$ear_pid"
ear_listens() { grep -qx listening "$heard"; }
poll 30 ear_listens || fail "the player by ear does not listen (see $heard)"

start_game
wait "$ear_pid" || fail "$(tail -1 "$heard") (see $heard)"
score=$(awk '/^score / { print $2 }' "$heard")
note "$(grep -c '^removed' "$heard") removals heard, score $score"

if [ "$mode" = --with-screen-reader ]; then
  check="heard by Orca"
  told=$work/told.txt
  awk -v prompt="고득점입니다. 이름을 입력하세요" '
    /^prompt: / { print prompt; sub(/^prompt: /, ""); print; last = $0; next }
    /^removed / { sub(/^[^:]*: heard /, ""); if ($0 != last) print; next }
    /^(table|news): / { sub(/^[a-z]*: /, ""); print }' "$heard" >"$told"
  expect_orca_said 60 "$told"
  deals=$(grep -c "SPEECH OUTPUT: .*새 게임입니다\." "$orca_log" || true)
  [ "$deals" -eq 2 ] ||
    fail "Orca said a new game $deals times, not once at the start and once for 시작"
  note "Orca said all $(wc -l <"$told") pieces of news of the game, in order"

  poll 5 game_window_is_active || fail "the game window does not get the focus back"
  xdotool key ctrl+n
  # The next key once Orca has told the new game, as a player who listens presses it.
  echo "새 게임입니다." >>"$told"
  expect_orca_said 60 "$told"
  xdotool key ctrl+h
  # The table sets each name apart from the text around it, as it reads in either direction.
  entry="1위 $(printf '\342\201\250')$name$(printf '\342\201\251') $score점"
  printf '%s\n' "점수표를 보아 게임 끝, 점수 0. 새 게임은 시작(Ctrl+N)." "$entry" >>"$told"
  expect_orca_said 60 "$told"
  tables=$(grep -c "SPEECH OUTPUT: .*점수표: $entry" "$orca_log" || true)
  [ "$tables" -eq 2 ] ||
    fail "Orca said the score table $tables times, not once at the end and once for Ctrl+H"
  note "Orca said the new game, and the end of it by Ctrl+H"
fi

quit_with_ctrl_q
expect_first_entry "$name" "$score"

echo "PASSED: every check"
