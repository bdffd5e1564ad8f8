#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a score file whose names would disguise or push their scores:
# one holding a right-to-left override, and one of 200 characters. Ctrl+H must show every score
# whole and where the table's rule puts it, as read off a screenshot; the screen reader must be
# told each name with what would act as U+FFFD, in an isolate; the file must keep the whole names.
#   names-drawn.sh BOLVANE E2E_PROBE
set -euo pipefail

[ $# -eq 2 ] || { sed -n '7p' "$0"; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
# shellcheck source=desktop-services.sh
source "$(dirname "$0")/desktop-services.sh"

# Written as UTF-8 bytes, whatever the locale.
override=$(printf 'Bob\xe2\x80\xae0009') # U+202E, the right-to-left override
long=$(printf 'L%.0s' $(seq 200))
hangul=$(printf '가%.0s' $(seq 100))
hebrew=$(printf '\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d')
isolate=$(printf '\xe2\x81\xa8') pop=$(printf '\xe2\x81\xa9') replaced=$(printf '\xef\xbf\xbd')
names=("$override" "$long" Orimdal "$hangul" "$hebrew" ABCDEFGHIJKLMNOP x x x x)
scores=(1 9000 5000 -2147483648 500 12 0 0 0 0)

start_x_session
start_screen_reader
{
  printf '[ScoreName]\n'
  for k in $(seq 0 9); do printf 'Name%d=%s\n' "$k" "${names[k]}"; done
  printf '[Score]\n'
  for k in $(seq 0 9); do printf 'Score%d=%s\n' "$k" "${scores[k]}"; done
} >"$game_dir/Bolvane.ini"
start_game

check="score table"
xdotool key ctrl+h
told() { /usr/bin/python3 "$(dirname "$0")/last-news.py" >"$work/told.txt" 2>/dev/null; }
table_is_told() { told && grep -q '점수표: ' "$work/told.txt"; }
poll 10 table_is_told || fail "the game does not tell the score table: $(cat "$work/told.txt")"
# Until the plain name's line shows: the table is drawn then.
table_read() {
  take_shot table
  "$probe" score-table "$last_shot" "$ox" "$oy" "${scores[@]}" >"$work/columns.txt" ||
    fail "the probe could not read the table off $last_shot"
  [ "$(sed -n '3s/ .*//p' "$work/columns.txt")" = 15 ]
}
poll 5 table_read || true
mapfile -t columns <"$work/columns.txt"
# In the table's rule: a name of up to 15 columns is padded to 15; a longer one pushes its
# score right, and one that would push it out of the window loses just enough for it to show.
[ "${columns[0]%% *}" = 15 ] ||
  fail "the override name's score is not at column 15: ${columns[0]} (see $last_shot)"
[ "${columns[2]%% *}" = 15 ] || fail "a plain name's score is not at column 15: ${columns[2]}"
[ "${columns[4]%% *}" = 15 ] || fail "a Hebrew name's score is not at column 15: ${columns[4]}"
[ "${columns[5]%% *}" = 16 ] || fail "a 16-column name's score is not at column 16: ${columns[5]}"
{ [ "${columns[1]}" != none ] && [ "${columns[1]#* }" = 0 ]; } ||
  fail "the 200-character name's score is not whole at the window's edge: ${columns[1]}"
{ [ "${columns[3]}" != none ] && [ "${columns[3]#* }" -le 1 ]; } ||
  fail "the long Hangul name's score is not whole at the window's edge: ${columns[3]}"
note "every score shows whole in its place (columns: $(tr '\n' ',' <"$work/columns.txt"))"

check="screen reader"
expected="점수표: 1위 ${isolate}Bob${replaced}0009$pop 1점, 2위 $isolate$long$pop 9000점, 3위 ${isolate}Orimdal$pop 5000점,"
# Told after what Ctrl+H did to the game.
table="점수표: $(sed 's/^.*점수표: //' "$work/told.txt")"
[[ "$table" == "$expected"* ]] ||
  fail "the table is told as: $(cut -c1-400 "$work/told.txt")"
note "each name is told with what would act as U+FFFD, in an isolate"

quit_with_ctrl_q
check="score file"
for k in 0 1 3 4; do
  grep -qF "Name$k=${names[k]}" "$game_dir/Bolvane.ini" || fail "the score file lost Name$k"
done
note "the score file keeps the whole names"

echo "PASSED: every check"
