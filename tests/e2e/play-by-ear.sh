#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game of the real program played from the accessibility bus alone, never from the
# screen: play-by-ear.py reads the board's cells, moves with the arrows, removes with Space and
# checks what it hears of each removal and of the end, and answers the name prompt; its score
# must be the one in the score file.
#
#   play-by-ear.sh BOLVANE E2E_PROBE
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE plans the keys.
# On failure, or with BOLVANE_E2E_KEEP=1, the logs are kept and their folder is printed.
set -euo pipefail

if [ $# -ne 2 ]; then
  sed -n '8p' "$0"
  exit 2
fi
program=$1
probe=$2
# shellcheck source=x-session.sh
source "$(dirname "$0")/x-session.sh"
# shellcheck source=desktop-services.sh
source "$(dirname "$0")/desktop-services.sh"

start_x_session
check="accessibility bus"
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  fail "no Python bindings of the accessibility library (./dev test installs them)"
fi
start_session_bus
use_accessibility_bus

write_scores_any_game_beats

check="game by ear"
name=EarPlayer
heard=$work/by-ear.log
timeout 150 /usr/bin/python3 "$(dirname "$0")/play-by-ear.py" "$probe" "$name" >"$heard" 2>&1 &
ear_pid=$!
at_finish stop "$ear_pid"
ear_listens() { grep -qx listening "$heard"; }
poll 30 ear_listens || fail "the player by ear does not listen (see $heard)"

start_game
wait "$ear_pid" || fail "$(tail -1 "$heard") (see $heard)"
score=$(awk '/^score / { print $2 }' "$heard")
note "$(grep -c '^removed' "$heard") removals heard, score $score"

quit_with_ctrl_q
expect_first_entry "$name" "$score"

passed=true
echo "PASSED: every check"
