#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, on a private X server, while sed -i edits its score file: closed without a
# game, it writes nothing, so the edit stays to the byte and to the time of its last change;
# closed after a game whose score enters the table, the file holds the edit with the new entry
# put in its place, and the close after the entry's save writes nothing more.
#
#   edits-stay.sh BOLVANE E2E_PROBE
#
# With BOLVANE_E2E_KEEP=1 the work folder is kept.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $(basename "$0") BOLVANE E2E_PROBE" >&2; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"

# Entries "keep0" .. "keep8" and "low0", all below zero, so that any finished game enters.
score_file_with_low0() {
  preset_score_file
  sed -i 's/^Name\([0-8]\)=preset[0-9]$/Name\1=keep\1/; s/^Name9=preset9$/Name9=low0/' "$score_file"
}

# Every name and score of the file, in the order of the table, one "name score" a line.
table_in_file() {
  local k
  for k in $(seq 0 9); do
    echo "$(sed -n "s/^Name$k=//p" "$score_file" | tr -d '\r') $(sed -n "s/^Score$k=//p" "$score_file")"
  done
}

# The time of the file's last change, to the nanosecond.
changed_at() { stat -c %.9Y "$score_file"; }

start_display edits
export DISPLAY=$display

# ---- closed without a game ------------------------------------------------------------------

check="closed without a game"
score_file_with_low0
start_copy idle "$DISPLAY"
poll 20 find_window_of "$copy_pid" || fail "the game shows no window"
sed -i 's/^Name9=low0$/Name9=EDITED/' "$score_file"
cp -p "$score_file" "$work/edited"
edited_at=$(changed_at)
sleep 0.1 # a write now would show in the time to the nanosecond
kill -s TERM "$copy_pid"
expect_end "$copy_pid" idle
cmp -s "$work/edited" "$score_file" || fail "the file changed: $(table_in_file | tr '\n' ',')"
[ "$(changed_at)" = "$edited_at" ] || fail "the file was written again ($edited_at, now $(changed_at))"
echo "$check: the file stays as sed left it"

# ---- closed after a game --------------------------------------------------------------------

check="closed after a game"
score_file_with_low0
start_copy played "$DISPLAY"
play_to_the_prompt played "$copy_pid"
# While the name is asked for: an entry renamed and the lowest one given another score.
sed -i 's/^Name3=keep3$/Name3=EDITED/; s/^Score9=-10$/Score9=-100/' "$score_file"
xdotool type --delay 20 "new player"
xdotool key Return
entered() { grep -qxF "Name0=new player" "$score_file"; }
poll 10 entered || fail "the entry is not in the file: $(table_in_file | tr '\n' ',')"
saved_at=$(changed_at)
score=$(sed -n 's/^Score0=//p' "$score_file")
expected="new player $score
keep0 -1
keep1 -2
keep2 -3
EDITED -4
keep4 -5
keep5 -6
keep6 -7
keep7 -8
keep8 -9"
[ "$(table_in_file)" = "$expected" ] ||
  fail "the file holds $(table_in_file | tr '\n' ','), not the edited table with the entry"
sleep 0.1
kill -s TERM "$copy_pid"
expect_end "$copy_pid" played
[ "$(changed_at)" = "$saved_at" ] || fail "the close wrote the file again"
[ "$(table_in_file)" = "$expected" ] || fail "the close changed the table"
echo "$check: the edit stays and the entry of $score points is in its place"

echo "PASSED: every check"
