#!/usr/bin/env bash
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

[ $# -eq 2 ] || { sed -n '6p' "$0"; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import

work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-two-copies.XXXXXX")
game_dir=$work/game
mkdir -p "$game_dir" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$(dirname "$program")/stone.bll" "$(dirname "$program")/click.wav" "$game_dir/"
game_program=$game_dir/$(basename "$program")
score_file=$game_dir/Bolvane.ini
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER

pids=() # everything started here, stopped at the end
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

# ---- one copy: start, play to the end, enter a name -----------------------------------------

# SIGTERM is caught by the game itself; sent from then on, it closes the window in order.
terminate_is_caught() { [ "$(readlink "/proc/$1/exe")" = "$game_program" ] && catches_signals "$1" 15; }

# Starts copy $1 on display $2; its process id goes to $copy_pid.
copy_pid=""
start_copy() {
  (cd "$work" && DISPLAY=$2 exec "$game_program") >"$work/copy-$1.log" 2>&1 &
  copy_pid=$!
  pids+=("$copy_pid")
  poll 20 terminate_is_caught "$copy_pid" || fail "copy $1 did not start"
}

# In a subshell of its own: plays copy $1 (process $2, display $3) to the end of a game and
# enters the name $4. Screenshots go to $work/shots-$1.
play_to_the_end() (
  local copy=$1 pid=$2 name=$4
  export DISPLAY=$3
  local shots=$work/shots-$copy
  mkdir -p "$shots"
  local window=""
  find_window() {
    window=$(first_window --onlyvisible --pid "$pid" --name '^Bolvane - ')
    [ -n "$window" ]
  }
  poll 20 find_window || fail "copy $copy shows no window"
  # The game's timer runs only while its window is active.
  activate() {
    timeout 2 xdotool windowactivate --sync "$1" >/dev/null 2>&1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
  }
  poll 20 activate "$window" || fail "copy $copy: the window does not get the focus"
  local info ox oy
  info=$(xwininfo -id "$window")
  ox=$(awk -F: '/Absolute upper-left X/ { gsub(/ /, "", $2); print $2 }' <<<"$info")
  oy=$(awk -F: '/Absolute upper-left Y/ { gsub(/ /, "", $2); print $2 }' <<<"$info")

  local prompt="" move shot col row
  # Named "Bolvane" exactly; a --name pattern would match the main window as well.
  find_prompt() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Bolvane ]; then
        prompt=$id
        return 0
      fi
    done
    return 1
  }
  for move in $(seq 200); do
    find_prompt && break
    shot=$shots/$(printf %03d "$move").png
    import -window root "$shot"
    # A square caught mid-redraw reads as no tile; the next look sees it whole.
    read -r col row _ < <("$probe" largest-group "$game_dir/stone.bll" "$shot" "$ox" "$oy" \
      2>>"$work/probe-$copy.log" || echo "? ? ?") || true
    if [ "$col" = "?" ]; then
      sleep 0.1
      continue
    fi
    if [ -z "$col" ]; then # no group left: the prompt is on its way
      poll 5 find_prompt || fail "copy $copy: no moves are left but no name is asked for"
      break
    fi
    # The group is marked at a tick after the pointer comes to rest; the click removes it at
    # the next tick. (Waiting for the pointer to move would wait forever when it stays put.)
    xdotool mousemove $((ox + col * 40 + 20)) $((oy + row * 40 + 20))
    sleep 0.2
    xdotool click 1
    sleep 0.15
  done
  [ -n "$prompt" ] || fail "copy $copy: the game did not end within 200 moves"
  poll 20 activate "$prompt" || fail "copy $copy: the name prompt does not get the focus"
  xdotool type --delay 20 "$name"
  xdotool key Return
  prompt_is_gone() { ! find_prompt; }
  poll 5 prompt_is_gone || fail "copy $copy: the name prompt stays after Return"
  echo "copy $copy ended its game after $move looks and entered \"$name\""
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

start_display one
display_one=$display
start_display two
display_two=$display

write_preset_table() {
  printf '[ScoreName]\n' >"$score_file"
  for k in $(seq 0 9); do printf 'Name%d=preset%d\n' "$k" "$k"; done >>"$score_file"
  printf '[Score]\n' >>"$score_file"
  for k in $(seq 0 9); do printf 'Score%d=%d\n' "$k" $((-1 - k)); done >>"$score_file"
}

# Another process holds the folder's lock until $work/release appears (or the work folder goes).
holder=""
hold_the_lock() {
  rm -f "$work/release" "$work/locked"
  flock "$game_dir" -c "touch '$work/locked'
    until [ -e '$work/release' ] || [ ! -e '$work/locked' ]; do sleep 0.05; done" &
  holder=$!
  pids+=("$holder")
  poll 20 test -e "$work/locked" || fail "the folder could not be locked for the test"
}

# $1: "in turn", "at once" or "at once, locked".
play_a_round() {
  write_preset_table
  local allowed=""
  if [ "$1" = "at once, locked" ]; then
    hold_the_lock
    allowed="bolvane: $(sed 's/[][\.*^$]/\\&/g' <<<"$score_file") is saved without its folder's lock \(another copy of the game held it for too long\), checking that no other copy saved meanwhile"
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
write_preset_table
head -c $((1048575 - $(stat -c %s "$score_file"))) /dev/zero | tr '\0' ';' >>"$score_file"
cp "$score_file" "$work/original"
start_copy one "$display_one"
near_limit=$copy_pid
play_to_the_end one "$near_limit" "$display_one" "first player" || fail "near the limit: copy one"
kill -TERM "$near_limit"
expect_end "$near_limit" one 1 "bolvane: Unable to write to $(sed 's/[][\.*^$]/\\&/g' <<<"$score_file")"
cmp -s "$work/original" "$score_file" || fail "the file just under 1 MiB was changed"
echo "near the limit: the entry that would take the file past it left the file as it was"
leftovers=$(ls -A "$game_dir" | grep -vxE 'bolvane|stone.bll|click.wav|Bolvane.ini' || true)
[ -z "$leftovers" ] || fail "files were left beside the program: $leftovers"

passed=true
echo "PASSED: every check"
