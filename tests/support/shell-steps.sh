# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps that the shell tests (and bench/measure-program) share: failing with the program's
# output, waiting for a condition, a private X server with a window manager, a copy of the
# program's folder, looking at a process's windows and signal handlers, and the board as the
# probe reads it. Sourced; a test that names its program's log in `program_log` gets its end
# shown on failure, and one that names what it checks in `check` gets that named.

fail() {
  echo "FAILED: ${check:+$check: }$*" >&2
  if [ -n "${program_log:-}" ] && [ -s "$program_log" ]; then
    echo "program output:"
    tail -20 "$program_log"
  fi >&2
  exit 1
}

# At the end: the test's folder $work goes once the test has passed (`passed`), unless
# BOLVANE_E2E_KEEP is set.
remove_work_unless_kept() {
  if $passed && [ -z "${BOLVANE_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "screenshots and logs kept in $work"
  fi
}

# Fails unless each of the tools named is installed.
require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "FAILED: no $tool (./dev test installs it)"; exit 1; }
  done
}

# Runs "$@" every 50 ms until it succeeds, for at most $1 seconds.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# An X server of $1 pixels (such as 1024x768) on a display number it picks itself and writes to
# descriptor 3 once it is ready. It does not reset when its last client goes, so helpers that
# come and go keep their server. Its log is $2.log and its number $2.display. Sets xvfb_pid and
# display (":N"); returns 1 when no display is known within 10 s.
start_x_server() {
  Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" -nolisten tcp 3>"$2.display" >"$2.log" 2>&1 &
  xvfb_pid=$!
  poll 10 test -s "$2.display" || return 1
  display=:$(head -n 1 "$2.display")
}

window_manager_is_up() {
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

# Openbox on $display, which gives new windows the focus; its log is $1. Sets wm_pid; returns
# 1 when it is not up within 10 s.
start_window_manager() {
  DISPLAY=$display openbox --sm-disable >"$1" 2>&1 &
  wm_pid=$!
  DISPLAY=$display poll 10 window_manager_is_up
}

# An X server of $1 pixels with openbox on it, for the rest of the script: DISPLAY exported,
# xvfb_pid and wm_pid set, their files in the folder $2 (xvfb.log, xvfb.display, openbox.log).
# Fails, showing the log, when either does not come up.
start_x_with_window_manager() {
  start_x_server "$1" "$2/xvfb" || fail "Xvfb did not start: $(cat "$2/xvfb.log")"
  export DISPLAY=$display
  start_window_manager "$2/openbox.log" || fail "openbox did not come up: $(cat "$2/openbox.log")"
}

# A home and a runtime folder of the test's own under $1, and the X platform, for every program
# it starts: nothing of the desktop that the tests run in reaches them.
use_private_home() {
  mkdir -p "$1/home" "$1/runtime"
  chmod 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime HOME=$1/home QT_QPA_PLATFORM=xcb
  unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}

# Copies the program $1 with the data files beside it (the tile sheet and the click) into the
# folder $2, made if need be: a copy finds its files beside itself.
copy_program_folder() {
  local from
  from=$(dirname "$1")
  mkdir -p "$2"
  cp "$1" "$from/stone.bll" "$from/click.wav" "$2/"
}

# The first window that `xdotool search "$@"` finds, or nothing.
first_window() {
  local ids
  ids=$(xdotool search "$@" 2>/dev/null) || true
  echo "${ids%%$'\n'*}"
}

# Process $1 has handlers in place for each of the signals numbered $2 and after.
catches_signals() {
  local caught signal
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$caught" ] || return 1
  shift
  for signal; do (((16#$caught >> (signal - 1)) & 1)) || return 1; done
}

# Ends our process $1 with SIGTERM; fails unless it ended with status 0 and left its output $2
# empty. $3 names it in the failure.
ends_cleanly_on_term() {
  local status=0
  kill -TERM "$1"
  wait "$1" || status=$?
  [ "$status" = 0 ] || fail "$3 ended with status $status"
  [ ! -s "$2" ] || fail "$3 wrote to its output"
}

# The corner of window $1's client area on the screen in ox and oy, its size in width and
# height.
read_window_geometry() {
  local info
  info=$(xwininfo -id "$1") || return 1
  # shellcheck disable=SC2034 # for the tests that check the size
  read -r ox oy width height < <(awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }' <<<"$info")
}

# ---- the board, through the probe --------------------------------------------------------------
# The test probe ($probe, e2e-probe) knows the board's geometry and reads boards; these steps
# take the board's corner from ox and oy, and the tile sheet from the program's copy in $game_dir.

# Moves the pointer to the centre of board square ($1, $2), with the further xdotool mousemove
# options "${@:3}" (--sync waits until it is there, which it never is when it stays put).
point_at_square() {
  local x y
  read -r x y < <("$probe" centre "$ox" "$oy" "$1" "$2") || return 1
  xdotool mousemove "${@:3}" "$x" "$y"
}

# The board in the screenshot $1, as a board text with frames (see the probe's usage), in $board.
board=""
read_board_in() { board=$("$probe" board "$game_dir/stone.bll" "$1" "$ox" "$oy"); }

# "COL ROW SIZE" of a stone of the largest group in the screenshot $1, nothing when none is left.
largest_group_in() { "$probe" largest-group "$game_dir/stone.bll" "$1" "$ox" "$oy"; }

# Square ($1, $2) of $board as "C:F", its colour and frame: "A:0" a stone, ".:." empty, "?:?" unknown.
square() { "$probe" square "$1" "$2" <<<"$board"; }

# How many squares of $board show no tile (unknown), a stone (stones), a stone at frame 0
# (dealt); or how many colours its stones show (colours).
count_squares() { "$probe" count "$1" <<<"$board"; }
