#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual display, against the sound server that with-sound-server
# started: clicks stones one by one until several clicks removed a group and one removed
# nothing, and listens to the sink's monitor after each. A removal is heard within 150 ms of
# the tick that made it, which comes at most one 70 ms tick after the click; a click that
# removed nothing is silent. The game says nothing on the terminal meanwhile, and the server
# sees it open one stream for the whole run, over all those ticks and clicks.
#   hear-the-game.sh BOLVANE E2E_PROBE LISTEN_FOR_SOUND
set -euo pipefail

program=$1
probe=$2
listener=$3
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
require_tools pactl
start_x_session

heard_within=$((150 + 70)) # ms after the click
attempts=40
removals_wanted=6 # more than a sound output that plays only a few clicks would pass

# What the server tells its clients, from before the game starts: a change to the sink shows
# that the subscriber hears it.
events=$work/events
stdbuf -oL pactl subscribe >"$events" 2>&1 &
track $!
subscribed() {
  pactl set-sink-volume "$BOLVANE_TEST_SINK" 99% && pactl set-sink-volume "$BOLVANE_TEST_SINK" 100%
  grep -q "on sink #" "$events"
}
poll 10 subscribed || fail "pactl subscribe hears nothing from the server"
streams_opened() { grep -c "Event 'new' on sink-input" "$events" || true; }

start_copy game
game=$copy_pid
poll 10 find_window_of "$game" || fail "the game showed no window"
read_window_geometry "$window" || fail "the game window went before its place was read"

coproc LISTEN { exec "$listener"; }
track "$LISTEN_PID"
read -r -t 20 answer <&"${LISTEN[0]}" || fail "the listener did not start"
[ "$answer" = ready ] || fail "the listener says '$answer'"

board_is_whole() {
  take_shot board
  read_board
  [ "$(count_squares unknown)" = 0 ]
}

# Stones on the board as the screen shows them, once every square shows a whole tile.
stones() {
  poll 5 board_is_whole || fail "the board shows squares that are no tile (see $last_shot)"
  count_squares stones
}

# Clicks the stone at column $1, row $2 and sets $heard to the ms until the sound, or "".
click_and_listen() {
  point_at_square "$1" "$2" --sync
  sleep 0.2 # a tick or two marks the group under the pointer
  echo "listen 700" >&"${LISTEN[1]}"
  read -r -t 10 answer <&"${LISTEN[0]}" || fail "the listener does not answer"
  xdotool click 1
  read -r -t 10 answer <&"${LISTEN[0]}" || fail "the listener does not answer"
  heard=""
  if [[ "$answer" == heard* ]]; then heard=${answer#heard }; fi
}

removals=0 nothings=0
before=$(stones)
for attempt in $(seq 0 $((attempts - 1))); do
  col=$((1 + attempt % 14)) # column 0 is left alone: the pointer rests on (0, 0) at first
  row=$((attempt * 3 % 10))
  click_and_listen "$col" "$row"
  sleep 0.2
  after=$(stones)
  if [ "$after" -lt "$before" ]; then
    [ -n "$heard" ] || fail "the removal at ($col, $row) was not heard"
    [ "$heard" -le "$heard_within" ] ||
      fail "the removal at ($col, $row) was heard $heard ms after the click"
    echo "a removal at ($col, $row): heard $heard ms after the click"
    removals=$((removals + 1))
  elif [ "$after" -eq "$before" ]; then
    [ -z "$heard" ] || fail "the click at ($col, $row) removed nothing but was heard"
    nothings=$((nothings + 1))
  fi
  before=$after
  [ $removals -ge $removals_wanted ] && [ $nothings -ge 1 ] && break
done
[ $removals -ge $removals_wanted ] || fail "only $removals clicks of $attempts removed a group"
[ $nothings -ge 1 ] || fail "every click removed a group"

ends_cleanly_on_term "$game" "$program_log" "the game"
game=""
opened=$(streams_opened)
[ "$opened" = 1 ] || fail "the game opened $opened sound streams, not one"
echo "PASSED: $removals removal(s) heard, $nothings click(s) on nothing silent, one stream"
