#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program from one folder, each on its own private X server, each play a
# game to its end and enter a name; then they are closed by SIGTERM, once one after the other,
# once at the same instant, and once at the same instant while another process holds the
# folder's lock for longer than they wait for it. Both names must be in the score file. Last, one
# copy plays into a file just under 1 MiB, which its entry would take past the limit: the file
# must stay as it was, readable, and the exit status be 1.
#
#   two-copies.sh BOLVANE E2E_PROBE
#
# The preset score file's entries are all below zero, so any finished game enters the table.
# A game is played to its end by clicking, again and again, a stone of the largest group on the
# board as read off a screenshot. With BOLVANE_E2E_KEEP=1 the work folder is kept.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $(basename "$0") BOLVANE E2E_PROBE" >&2; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"

start_display one
display_one=$display
start_display two
display_two=$display

# Another process holds the folder's lock until $work/release appears (or this script ends).
holder=""
hold_the_lock() {
  rm -f "$work/release" "$work/locked"
  flock "$game_dir" -c "touch '$work/locked'
    until [ -e '$work/release' ] || ! kill -0 $$ 2>/dev/null; do sleep 0.05; done" &
  holder=$!
  track "$holder"
  poll 20 test -e "$work/locked" || fail "the folder could not be locked for the test"
}

as_pattern() { sed 's/[][\.*^$]/\\&/g' <<<"$1"; }

# $1: "in turn", "at once" or "at once, locked".
play_a_round() {
  preset_score_file
  local allowed=""
  if [ "$1" = "at once, locked" ]; then
    hold_the_lock
    allowed="bolvane: $(as_pattern "$score_file") is saved without its folder's lock \(another copy of the game held it for too long\), checking that no other copy saved meanwhile"
  fi

  local one two player_one player_two
  start_copy one "$display_one"
  one=$copy_pid
  start_copy two "$display_two"
  two=$copy_pid
  player_one="first player" player_two="second player"
  play_to_the_end one "$one" "$display_one" "$player_one" &
  local play_one=$!
  play_to_the_end two "$two" "$display_two" "$player_two" &
  local play_two=$!
  wait "$play_one" || fail "round \"$1\": copy one"
  wait "$play_two" || fail "round \"$1\": copy two"

  if [ "$1" = "in turn" ]; then
    kill -TERM "$one"
    expect_end "$one" one "" "$allowed"
    kill -TERM "$two"
    expect_end "$two" two "" "$allowed"
  else
    kill -TERM "$one" "$two"
    expect_end "$one" one "" "$allowed"
    expect_end "$two" two "" "$allowed"
  fi
  if [ -n "$holder" ]; then
    touch "$work/release"
    wait "$holder"
    holder=""
  fi
  local expected="first player preset0 preset1 preset2 preset3 preset4 preset5 preset6 preset7 second player "
  [ "$(names_in_file)" = "$expected" ] ||
    fail "round \"$1\": the score file holds the names $(names_in_file)"
  echo "round \"$1\": both entries are in the score file"
}

play_a_round "in turn"
play_a_round "at once"
play_a_round "at once, locked"

# The preset table padded with a comment to one byte under 1 MiB.
preset_score_file
head -c $((1048575 - $(stat -c %s "$score_file"))) /dev/zero | tr '\0' ';' >>"$score_file"
cp "$score_file" "$work/original"
start_copy one "$display_one"
near_limit=$copy_pid
# The save right after the entry fails and says so; play goes on until the signal, whose save
# fails again.
enter_into_a_full_file() (
  export DISPLAY=$display_one
  play_to_the_prompt one "$near_limit"
  xdotool type --delay 20 "first player"
  xdotool key Return
  told() { grep -q '^bolvane: Unable to write to ' "$work/copy-one.log"; }
  poll 10 told || fail "near the limit: the failed save after the entry was not told"
)
enter_into_a_full_file || fail "near the limit: copy one"
kill -TERM "$near_limit"
expect_end "$near_limit" one 1 "bolvane: Unable to write to $(as_pattern "$score_file")"
cmp -s "$work/original" "$score_file" || fail "the file just under 1 MiB was changed"
echo "near the limit: the entry that would take the file past it left the file as it was"
leftovers=$(find "$game_dir" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -vxE 'bolvane|stone.bll|click.wav|Bolvane.ini' || true)
[ -z "$leftovers" ] || fail "files were left beside the program: $leftovers"

echo "PASSED: every check"
