#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, on private X servers, ended as a desktop session ends, each time after a game
# whose score enters the table: a logout's SIGTERM and SIGHUP 2 ms later, after the name was
# entered; SIGTERM while the name prompt is up with a name typed; the X server killed under
# the running game after the name was entered. The name must be in the score file each time.
# A logout's SIGHUP some milliseconds after its SIGTERM, 0 to 10 ms, a few rounds of each: every
# run ends with status 0 and the table saved. Then with the tile sheet missing: one SIGTERM ends
# the box that tells so.
#
#   session-ends.sh BOLVANE E2E_PROBE
#
# With BOLVANE_E2E_KEEP=1 the work folder is kept.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $(basename "$0") BOLVANE E2E_PROBE" >&2; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
require_tools compare python3

# The preset's scores are all below zero: the game's entry comes first.
expect_entered() {
  grep -qxF "Name0=$1" "$score_file" || fail "no Name0=$1 in the score file: $(names_in_file)"
}

# SIGTERM to process $1, then SIGHUP $2 ms later, timed closer than the shell could. Says "sent",
# or "ended" when the process was gone by then.
term_then_hup() {
  python3 -c 'import os, signal, sys, time
pid, ms = int(sys.argv[1]), float(sys.argv[2])
os.kill(pid, signal.SIGTERM)
time.sleep(ms / 1000)
try:
    os.kill(pid, signal.SIGHUP)
    print("sent")
except ProcessLookupError:
    print("ended")' "$@"
}

start_display session
export DISPLAY=$display # for the steps run here; play_to_the_end sets its own

# ---- a logout -------------------------------------------------------------------------------

check="logout"
preset_score_file
start_copy logout "$DISPLAY"
play_to_the_end logout "$copy_pid" "$DISPLAY" "logged out"
[ "$(term_then_hup "$copy_pid" 2)" = sent ] || fail "the game ended within 2 ms of SIGTERM"
expect_end "$copy_pid" logout
expect_entered "logged out"
echo "$check: TERM and HUP 2 ms later save and end with status 0"

# ---- a logout's HUP some milliseconds after its TERM ---------------------------------------

check="logout, HUP after TERM"
rounds=3
table=""
for round in $(seq "$rounds"); do
  for ms in $(seq 0 10); do
    preset_score_file
    start_copy "hup-$ms" "$DISPLAY"
    poll 20 find_window_of "$copy_pid" || fail "copy hup-$ms shows no window"
    sleep 0.3 # a few ticks, so the sound is open as in play
    hup=$(term_then_hup "$copy_pid" "$ms")
    status=0
    wait "$copy_pid" || status=$?
    table+=" $ms:$status${hup/sent/}"
    [ "$status" = 0 ] || fail "HUP $ms ms after TERM ended the game with status $status (round $round:$table)"
    grep -qxF "Name9=preset9" "$score_file" || fail "HUP $ms ms after TERM: the table was not kept"
  done
done
# A HUP that came once the game had ended is marked "ended".
echo "$check: $rounds rounds of 0 to 10 ms end with status 0 (ms:status$table)"

# ---- a signal at the name prompt ------------------------------------------------------------

check="signal at the name prompt"
preset_score_file
start_copy prompt "$DISPLAY"
play_to_the_prompt prompt "$copy_pid"
prompt_shot() { import -window "$prompt" "$work/prompt-$1.png"; }
pixels_apart() { compare -metric AE "$work/prompt-$1.png" "$work/prompt-$2.png" null: 2>&1 || true; }
# The name shows (more than the edit's blinking cursor, some 15 pixels, beside the empty prompt)
# and stays as it is: every key has been taken.
name_shows() {
  prompt_shot now
  sleep 0.3
  prompt_shot later
  [ "$(pixels_apart empty now)" -gt 100 ] && [ "$(pixels_apart now later)" -lt 60 ]
}
prompt_shot empty
xdotool type --delay 20 "typed so far"
poll 10 name_shows || fail "the name typed does not show in the prompt"
kill -s TERM "$copy_pid"
expect_end "$copy_pid" prompt
expect_entered "typed so far"
echo "$check: SIGTERM enters the name typed so far"

# ---- no tile sheet --------------------------------------------------------------------------

check="start-up error"
mv "$game_dir/stone.bll" "$work/"
start_copy no-sheet "$DISPLAY"
poll 20 find_prompt_of "$copy_pid" || fail "no message box tells of the missing tile sheet"
kill -s TERM "$copy_pid"
poll 5 has_ended "$copy_pid" || fail "one SIGTERM did not end the box"
status=0
wait "$copy_pid" || status=$?
[ "$status" = 1 ] || fail "the failed start ended with status $status, not 1"
grep -qF "stone.bll" "$work/copy-no-sheet.log" || fail "the terminal was not told of stone.bll"
mv "$work/stone.bll" "$game_dir/"
echo "$check: one SIGTERM ends the box"

# ---- the X server killed --------------------------------------------------------------------

check="X server killed"
preset_score_file
start_display doomed
start_copy doomed "$display"
play_to_the_end doomed "$copy_pid" "$display" "before the crash"
kill -s KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
poll 10 has_ended "$copy_pid" || fail "the program still runs without its display"
status=0
wait "$copy_pid" || status=$?
expect_entered "before the crash"
grep -qxF "bolvane: the display is gone; the high scores are saved in $score_file" \
  "$work/copy-doomed.log" || fail "the terminal was not told where the high scores are"
echo "$check: the program ends with status $status and tells where the high scores are"

echo "PASSED: every check"
