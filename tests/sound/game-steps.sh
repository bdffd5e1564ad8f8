# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy of the real program in a folder of its own ($work), on a virtual display, against the
# sound server that with-sound-server started. Sourced with the built game as $1: start_game runs
# the copy in the background as $game, its output going to $program_log. Processes listed in
# `helpers` end with the game and the display when the script ends, and the folder goes.

# shellcheck source=../support/shell-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell-steps.sh"

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
game_dir=$work/game
mkdir "$game_dir"
cp "$1" "$(dirname "$1")/stone.bll" "$(dirname "$1")/click.wav" "$game_dir/"

xvfb_pid="" game="" helpers=()
program_log=$work/game.log
finish() {
  set +e
  local pid
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null; done
  [ -z "$game" ] || kill -KILL "$game" 2>/dev/null
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_x_server 1024x768 "$work/xvfb" || fail "Xvfb did not start"
export DISPLAY=$display
xdotool mousemove --sync 0 0

start_game() {
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY="$DISPLAY" PULSE_SERVER="$PULSE_SERVER" QT_QPA_PLATFORM=xcb \
    "$game_dir/bolvane" >"$program_log" 2>&1 &
  game=$!
}
