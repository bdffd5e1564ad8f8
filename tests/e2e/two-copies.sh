#!/usr/bin/env bash
# Two copies of the real program from one folder, each on its own private X server, each play a
# game to its end and enter a name; then they are closed by SIGTERM, once one after the other
# and once at the same instant. Both names must be in the score file.
#
#   two-copies.sh BOLVANE E2E_PROBE
#
# The preset score file's entries are all below zero, so any finished game enters the table.
# A game is played to its end by clicking, again and again, a stone of the largest group on the
# board as read off a screenshot. With BOLVANE_E2E_KEEP=1 the work folder is kept.
set -euo pipefail

# shellcheck source=play-steps.sh
source "$(dirname "$0")/play-steps.sh" "$@"

start_display one
display_one=$display
start_display two
display_two=$display

# $1: "in turn" or "at once".
play_a_round() {
  preset_score_file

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
    expect_clean_end "$one" one
    kill -TERM "$two"
    expect_clean_end "$two" two
  else
    kill -TERM "$one" "$two"
    expect_clean_end "$one" one
    expect_clean_end "$two" two
  fi
  local expected="first player preset0 preset1 preset2 preset3 preset4 preset5 preset6 preset7 second player "
  [ "$(names_in_file)" = "$expected" ] ||
    fail "round \"$1\": the score file holds the names $(names_in_file)"
  echo "round \"$1\": both entries are in the score file"
}

play_a_round "in turn"
play_a_round "at once"
leftovers=$(ls -A "$game_dir" | grep -vxE 'bolvane|stone.bll|click.wav|Bolvane.ini' || true)
[ -z "$leftovers" ] || fail "files were left beside the program: $leftovers"

passed=true
echo "PASSED: every check"
