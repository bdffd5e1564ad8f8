#!/usr/bin/env bash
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
  sed -n '7p' "$0"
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
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Scores any game beats, so the end of the game asks for a name.
{
  printf '[ScoreName]\r\n'
  for k in $(seq 0 9); do printf 'Name%d=Zero%d\r\n' "$k" "$k"; done
  printf '[Score]\r\n'
  for k in $(seq 0 9); do printf 'Score%d=0\r\n' "$k"; done
} >"$game_dir/Bolvane.ini"

start_game

check="game by ear"
name=EarPlayer
heard=$work/by-ear.log
timeout 150 /usr/bin/python3 "$(dirname "$0")/play-by-ear.py" "$probe" "$name" >"$heard" 2>&1 ||
  fail "$(tail -1 "$heard") (see $heard)"
score=$(awk '/^score / { print $2 }' "$heard")
note "$(grep -c '^removed' "$heard") removals heard, score $score"

check="quit with Ctrl+Q"
poll 5 game_window_is_active || fail "the game window does not get the focus back"
xdotool key ctrl+q
poll 5 find_question || fail "no quit question after Ctrl+Q"
timeout 5 xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
xdotool key Return
expect_a_clean_end

check="score file"
entries=$(score_entries "$game_dir/Bolvane.ini")
grep -qxF "ScoreName.Name0=$name" <<<"$entries" ||
  fail "no Name0=$name in [ScoreName] of the score file: $(grep Name0 <<<"$entries")"
grep -qxF "Score.Score0=$score" <<<"$entries" ||
  fail "no Score0=$score in [Score] of the score file: $(grep Score0 <<<"$entries")"
note "the score file holds $name with the score heard, $score"

passed=true
echo "PASSED: every check"
