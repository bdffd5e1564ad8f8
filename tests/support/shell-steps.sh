# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The harness of every shell test (and of bench/measure-program and tools/take-screenshot): a
# work folder that goes once the script has passed, the processes started for it ended with it,
# private X servers with a window manager, a copy of the program's folder, a private home,
# bounded waits, and a process's windows and signal handlers. Sourced; a script calls
# start_work first. One that names its program's log in `program_log` gets its end shown on
# failure, and one that names what it checks in `check` gets that named.

fail() {
  echo "FAILED: ${check:+$check: }$*" >&2
  if [ -n "${program_log:-}" ] && [ -s "$program_log" ]; then
    echo "program output:"
    tail -20 "$program_log"
  fi >&2
  exit 1
}

# Fails unless each of the tools named is installed.
require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "no $tool (./dev test installs it)"
  done
}

# A sanitizer build runs several times slower; CTest passes the factor by which every bounded
# wait (and the test's own limit) stretches.
time_scale=${BOLVANE_TEST_TIME_SCALE:-1}

# $1 seconds, stretched by the build's time scale.
scaled() { echo $(($1 * time_scale)); }

# Runs "$@" every 50 ms until it succeeds, for at most $1 seconds (stretched by the time scale);
# when time runs out, says on stderr what it waited for and returns 1. Every wait of the shell
# tests goes through here.
poll() {
  local seconds
  seconds=$(scaled "$1")
  local deadline=$((SECONDS + seconds))
  shift
  until "$@"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "waited $seconds s for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

# ---- the work folder and the processes started for it ---------------------------------------

work=""
watchdog_pid=""
finish_steps=() # commands run in reverse at the end: at_finish, track
displays=()     # each X server started, for a look at its screen on failure

at_finish() { finish_steps+=("$*"); }

# Process $1 has ended (a child of ours may not be waited for yet).
has_ended() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# Ends process $1 (if any): politely, and after 3 s for sure.
stop_process() {
  [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
  local time_scale=1
  poll 3 has_ended "$1" || kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Our child $1 ends with the script; one that ended before is left alone, whatever now has its
# number.
stop_child() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" != $$ ] || stop_process "$1"; }
track() { at_finish stop_child "$1"; }

# Should this script be killed outright, its X servers go too, and their clients with them.
watch_over_the_script() {
  (
    while kill -0 $$ 2>/dev/null; do sleep 0.5; done
    [ ! -e "$work/.servers" ] || xargs kill <"$work/.servers"
  ) >/dev/null 2>&1 &
  watchdog_pid=$!
}

# At the end: a look at each screen on a failure, everything started ended in reverse, and the
# work folder removed once the script passed, unless BOLVANE_E2E_KEEP is set.
finish() {
  local status=$? i
  set +e # clean up all the way
  if [ "$status" != 0 ]; then
    for i in "${!displays[@]}"; do
      DISPLAY=${displays[i]} import -window root "$work/at-failure-$i.png" 2>/dev/null
    done
  fi
  for ((i = ${#finish_steps[@]} - 1; i >= 0; i--)); do ${finish_steps[i]}; done
  kill "$watchdog_pid" 2>/dev/null
  if [ "$status" = 0 ] && [ -z "${BOLVANE_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "logs and screenshots kept in $work" >&2
  fi
  exit "$status"
}

# A work folder named after the script ($work), cleaned up at the end as finish says.
start_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-$(basename "$0" .sh).XXXXXX")
  trap finish EXIT
  trap 'exit 1' INT TERM
  watch_over_the_script
}

# ---- X servers -------------------------------------------------------------------------------

window_manager_is_up() {
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

display="" xvfb_pid=""
# An X server named $1 of ${2:-1024x768} pixels, on a display number it picks itself and writes
# to descriptor 3 once it is ready, with openbox on it, which gives new windows the focus. It does
# not reset when its last client goes, so helpers that come and go keep their server. Sets
# display (":N") and xvfb_pid; the logs are $work/$1-xvfb.log and $work/$1-openbox.log.
start_display() {
  local name=$work/$1
  require_tools Xvfb openbox xprop
  Xvfb -displayfd 3 -noreset -screen 0 "${2:-1024x768}x24" -nolisten tcp \
    3>"$name.display" >"$name-xvfb.log" 2>&1 &
  xvfb_pid=$!
  track "$xvfb_pid"
  echo "$xvfb_pid" >>"$work/.servers"
  poll 10 test -s "$name.display" || fail "Xvfb did not start: $(cat "$name-xvfb.log")"
  display=:$(head -n 1 "$name.display")
  displays+=("$display")
  DISPLAY=$display openbox --sm-disable >"$name-openbox.log" 2>&1 &
  track $!
  DISPLAY=$display poll 10 window_manager_is_up ||
    fail "openbox did not come up on $display: $(cat "$name-openbox.log")"
}

# The same, as DISPLAY for the rest of the script.
use_display() {
  start_display "$@"
  export DISPLAY=$display
}

# ---- the program's copy and the player's home ------------------------------------------------

# Copies the program $1 with the data files beside it (the tile sheet and the click) into the
# folder $2, made if need be: a copy finds its files beside itself.
copy_program_folder() {
  local from
  from=$(dirname "$1")
  mkdir -p "$2"
  cp "$1" "$from/stone.bll" "$from/click.wav" "$2/"
}

# A home and a runtime folder of the test's own under $1, and the X platform, for every program
# it starts: nothing of the desktop that the tests run in reaches them.
use_private_home() {
  mkdir -p "$1/home" "$1/runtime"
  chmod 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime HOME=$1/home QT_QPA_PLATFORM=xcb
  unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}

# ---- a process's windows and signals ---------------------------------------------------------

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
