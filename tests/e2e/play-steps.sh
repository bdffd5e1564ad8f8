# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies of the real program from one folder, each on a private X server of its own with a window
# manager, played to the end of a game. Sourced by the test scripts with their arguments: the
# built game (with stone.bll and click.wav beside it) and e2e-probe.
#
# Folders and files under $work: game/ (the program's copy, with its score file $score_file),
# home/, runtime/, and each copy's log, screenshots and X server log. Everything started is
# listed in `pids` and killed at the end; the folder goes once `passed` (or with
# BOLVANE_E2E_KEEP=1 it stays).

# shellcheck source=../support/shell-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell-steps.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import

[ $# -eq 2 ] || { echo "usage: $(basename "$0") BOLVANE E2E_PROBE" >&2; exit 2; }
program=$1
probe=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-$(basename "$0" .sh).XXXXXX")
game_dir=$work/game
use_private_home "$work"
copy_program_folder "$program" "$game_dir"
game_program=$game_dir/$(basename "$program")
score_file=$game_dir/Bolvane.ini

pids=()
passed=false

finish() {
  set +e
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  remove_work_unless_kept
}
trap finish EXIT
trap 'exit 1' INT TERM

# A private X server with a window manager; its display goes to $display.
display=""
start_display() {
  local started=true
  start_x_server 1024x768 "$work/xvfb-$1" || started=false
  pids+=("$xvfb_pid")
  $started || fail "Xvfb did not start (see $work/xvfb-$1.log)"
  start_window_manager "$work/openbox-$1.log" || started=false
  pids+=("$wm_pid")
  $started || fail "openbox did not come up on $display"
}

# A score file whose entries are all below zero, so any finished game enters the table.
preset_score_file() {
  printf '[ScoreName]\n' >"$score_file"
  for k in $(seq 0 9); do printf 'Name%d=preset%d\n' "$k" "$k"; done >>"$score_file"
  printf '[Score]\n' >>"$score_file"
  for k in $(seq 0 9); do printf 'Score%d=%d\n' "$k" $((-1 - k)); done >>"$score_file"
}

# SIGTERM is caught by the game itself; sent from then on, it closes the window in order.
terminate_is_caught() { [ "$(readlink "/proc/$1/exe")" = "$game_program" ] && catches_signals "$1" 15; }

# Starts copy $1 on display $2; its process id goes to $copy_pid, its output to
# $work/copy-$1.log.
copy_pid=""
start_copy() {
  (cd "$work" && DISPLAY=$2 exec "$game_program") >"$work/copy-$1.log" 2>&1 &
  copy_pid=$!
  pids+=("$copy_pid")
  poll 20 terminate_is_caught "$copy_pid" || fail "copy $1 did not start"
}

# The window of process $1 named "Bolvane" exactly (a --name pattern would match the main
# window as well), in $prompt.
prompt=""
find_prompt_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Bolvane ]; then
      prompt=$id
      return 0
    fi
  done
  return 1
}

# Window $1 is active once asked to be; the game's timer runs only while its window is.
activate() {
  timeout 2 xdotool windowactivate --sync "$1" >/dev/null 2>&1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# Plays copy $1 (process $2) on $DISPLAY until it asks for a name, by clicking, again and
# again, a stone of the largest group on the board as read off a screenshot; the prompt, in
# $prompt, has the focus then. Screenshots go to $work/shots-$1.
play_to_the_prompt() {
  local copy=$1 pid=$2
  local shots=$work/shots-$copy
  mkdir -p "$shots"
  local window=""
  find_window() {
    window=$(first_window --onlyvisible --pid "$pid" --name '^Bolvane - ')
    [ -n "$window" ]
  }
  poll 20 find_window || fail "copy $copy shows no window"
  poll 20 activate "$window" || fail "copy $copy: the window does not get the focus"
  local ox oy width height
  read_window_geometry "$window" || fail "copy $copy: the window went before its place was read"

  local move shot col row
  prompt=""
  for move in $(seq 200); do
    find_prompt_of "$pid" && break
    shot=$shots/$(printf %03d "$move").png
    import -window root "$shot"
    # A square caught mid-redraw reads as no tile; the next look sees it whole.
    read -r col row _ < <(largest_group_in "$shot" 2>>"$work/probe-$copy.log" || echo "? ? ?") || true
    if [ "$col" = "?" ]; then
      sleep 0.1
      continue
    fi
    if [ -z "$col" ]; then # no group left: the prompt is on its way
      poll 5 find_prompt_of "$pid" || fail "copy $copy: no moves are left but no name is asked for"
      break
    fi
    # The group is marked at a tick after the pointer comes to rest; the click removes it at
    # the next tick. (Waiting for the pointer to move would wait forever when it stays put.)
    point_at_square "$col" "$row"
    sleep 0.2
    xdotool click 1
    sleep 0.15
  done
  [ -n "$prompt" ] || fail "copy $copy: the game did not end within 200 moves"
  poll 20 activate "$prompt" || fail "copy $copy: the name prompt does not get the focus"
  echo "copy $copy ended its game after $move looks"
}

# In a subshell of its own: plays copy $1 (process $2, display $3) to the end of a game and
# enters the name $4.
play_to_the_end() (
  local copy=$1 pid=$2
  export DISPLAY=$3
  play_to_the_prompt "$copy" "$pid"
  xdotool type --delay 20 "$4"
  xdotool key Return
  prompt_is_gone() { ! find_prompt_of "$pid"; }
  poll 5 prompt_is_gone || fail "copy $copy: the name prompt stays after Return"
  echo "copy $copy entered \"$4\""
)

# Waits for process $1 (copy $2) to end; fails unless its exit status is ${3:-0} and it reported
# nothing but lines matching $4.
expect_end() {
  local status=0
  wait "$1" || status=$?
  [ "$status" = "${3:-0}" ] || fail "copy $2 ended with status $status"
  local reported
  reported=$(grep '^bolvane: ' "$work/copy-$2.log" | grep -vxE "${4:-}" || true)
  [ -z "$reported" ] || fail "copy $2 reported: $reported"
}

names_in_file() { sed -n 's/^Name[0-9]=//p' "$score_file" | tr -d '\r' | LC_ALL=C sort | tr '\n' ' '; }
