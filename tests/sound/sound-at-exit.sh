#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display, against the sound server that with-sound-server
# started, ended by SIGTERM while its sound is busy. Every end must be with status 0:
#   busy-server    again and again, while other programs keep turning the sink's volume, so the
#                  server keeps telling the game's sound engine of it as the game ends
#   during-a-click while the click of a removal is being heard
#   server-gone S  S seconds after the server was killed under the game, and a removal since
#
#   sound-at-exit.sh CASE [S] BOLVANE E2E_PROBE LISTEN_FOR_SOUND
set -euo pipefail

case_name=$1
shift
after_loss=""
if [ "$case_name" = server-gone ]; then
  after_loss=$1
  shift
fi
program=$1
probe=$2
listener=$3
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
require_tools pactl
start_x_session
check=$case_name

has_stream() { pactl list short sink-inputs 2>/dev/null | grep -q .; }

# Starts the game and returns once the server has its stream (opened at the first tick); with
# "shown", once its window is active, centred and drawn too, so that a click lands where aimed.
game=""
start_game_with_sound() {
  if [ "${1:-}" = shown ]; then
    start_game
    game=$game_pid
  else
    start_copy game
    game=$copy_pid
  fi
  poll 20 has_stream || fail "the game opened no sound stream"
}

# Ends the game with SIGTERM; fails unless it ends with status 0. $1 names the moment.
end_game() {
  local status=0
  kill -TERM "$game" 2>/dev/null || true # it may have crashed already
  wait "$game" || status=$?
  game=""
  [ "$status" = 0 ] || fail "$1: the game ended with status $status"
}

# Points at a stone of the largest group on the board, read off a screenshot, and waits until
# the game shows it marked, so that the next click removes it.
point_at_a_group() {
  local window ox oy width height col row
  find_window_of "$game" || fail "the game shows no window"
  read_window_geometry "$window" || fail "the game window went before its place was read"
  import -window root "$work/shot.png"
  read -r col row _ < <(largest_group_in "$work/shot.png")
  if [ -z "$col" ] || [ "$col" = "?" ]; then fail "no group to remove on the board"; fi
  # The game takes the pointer to have rested on (0, 0) from its start, and marks nothing there
  # until it moves elsewhere; the group's neighbour of that stone is marked at once.
  if [ "$col $row" = "0 0" ]; then
    read_board_in "$work/shot.png" || fail "the probe could not read the board off $work/shot.png"
    local corner right
    corner=$(square 0 0) right=$(square 1 0)
    if [ "${right%:*}" = "${corner%:*}" ]; then col=1; else row=1; fi
  fi
  point_at_square "$col" "$row" --sync
  poll 5 group_is_alive || fail "the group under the pointer does not come alive (see $last_shot)"
}

# Some stone of the board shows another frame than the deal's: a tick marked the pointed group.
group_is_alive() {
  take_shot pointed
  read_board_in "$last_shot" && [ "$(count_squares dealt)" -lt "$(count_squares stones)" ]
}

case $case_name in
busy-server)
  runs=30
  turn_the_volume() {
    local step=0
    while :; do
      step=$(((step + 1) % 50))
      pactl set-sink-volume "$BOLVANE_TEST_SINK" $((50 + step))% 2>/dev/null || true
    done
  }
  for _ in 1 2 3 4 5 6; do
    turn_the_volume &
    track $!
  done
  for run in $(seq $runs); do
    start_game_with_sound
    sleep 0.2
    end_game "run $run of $runs"
  done
  echo "PASSED: $runs ends while the server was busy telling of the sink"
  ;;
during-a-click)
  coproc LISTEN { exec "$listener"; }
  track "$LISTEN_PID"
  read -r -t 20 answer <&"${LISTEN[0]}" || fail "the listener did not start"
  [ "$answer" = ready ] || fail "the listener says '$answer'"
  runs=5
  for run in $(seq $runs); do
    start_game_with_sound shown
    point_at_a_group
    echo "listen 1000" >&"${LISTEN[1]}"
    read -r -t 10 answer <&"${LISTEN[0]}" || fail "the listener does not answer"
    xdotool click 1
    read -r -t 10 answer <&"${LISTEN[0]}" || fail "the listener does not answer"
    [[ "$answer" == heard* ]] || fail "run $run: the removal was not heard"
    end_game "run $run, while its click played"
  done
  echo "PASSED: $runs ends while a click was heard"
  ;;
server-gone)
  start_game_with_sound shown
  point_at_a_group
  xdotool click 1
  sleep 0.3
  kill -KILL "$BOLVANE_TEST_SOUND_SERVER_PID"
  server_gone() { ! pactl info >/dev/null 2>&1; }
  poll 5 server_gone || fail "the sound server still answers"
  sleep "$after_loss"
  point_at_a_group
  xdotool click 1
  sleep 0.2
  end_game "$after_loss s after the server went"
  echo "PASSED: the game ended $after_loss s after its sound server, with a removal since"
  ;;
*)
  fail "no such case"
  ;;
esac
