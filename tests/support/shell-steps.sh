# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps that the shell tests (and bench/measure-program) share: failing with the program's
# output, waiting for a condition, a private X server with a window manager, and looking at a
# process's windows and signal handlers. Sourced; a test that names its program's log in
# `program_log` gets its end shown on failure, and one that names what it checks in `check` gets
# that named.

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
