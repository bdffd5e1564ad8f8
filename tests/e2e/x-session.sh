# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pieces of the end-to-end tests that run the real program in a private X server with a window
# manager. Sourced by the test scripts, which set `program` (the built game, with stone.bll and
# click.wav beside it) and `probe` (e2e-probe) first, and name what they check in `check`.
#
# Folders under $work: screenshots/ (kept on failure, or with BOLVANE_E2E_KEEP=1), game/ (a copy
# of the program: it finds its files beside itself), elsewhere/ (the working folder, which the
# program must not use).

# shellcheck source=../support/shell-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell-steps.sh"

require_tools Xvfb openbox xdotool xwininfo xdpyinfo xprop import

: "${program:?}" "${probe:?}"
work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-e2e.XXXXXX")
shots=$work/screenshots
game_dir=$work/game
elsewhere=$work/elsewhere
mkdir -p "$shots" "$game_dir" "$elsewhere"
use_private_home "$work"

check="start-up"
program_log=$work/program.log
passed=false
xvfb_pid="" wm_pid="" game_pid="" watchdog_pid=""
finish_steps=() # commands a test adds with at_finish, run in reverse after the program ends
shot_count=0
last_shot=""

# Ends our process $1 (if any): politely, and after 3 s for sure.
stop() {
  [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
  local _
  for _ in $(seq 60); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

finish() {
  set +e # clean up all the way
  if ! $passed && [ -n "$wm_pid" ]; then import -window root "$shots/at-failure.png" 2>/dev/null; fi
  stop "$game_pid"
  local i
  for ((i = ${#finish_steps[@]} - 1; i >= 0; i--)); do ${finish_steps[i]}; done
  stop "$wm_pid"
  stop "$xvfb_pid"
  stop "$watchdog_pid"
  remove_work_unless_kept
}
trap finish EXIT
trap 'exit 1' INT TERM

at_finish() { finish_steps+=("$*"); }

note() { echo "$check: $*"; }

# ---- X server and window manager ----------------------------------------------------------

# Should this script be killed outright, the X server goes too, and its clients with it.
watch_over_x_server() {
  (
    while kill -0 $$ 2>/dev/null; do sleep 0.5; done
    kill "$xvfb_pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  watchdog_pid=$!
}

start_x_session() {
  start_x_with_window_manager 1024x768 "$work"
  watch_over_x_server
  # The pointer starts off the window, so no group is marked before the test points at one.
  xdotool mousemove --sync 0 0
}

# ---- the program ----------------------------------------------------------------------------

game_window=""
find_game_window() {
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended before showing a window"
  game_window=$(first_window --onlyvisible --pid "$game_pid")
  [ -n "$game_window" ]
}

game_window_is_shown() {
  local ids
  ids=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null) || true
  grep -qx "$game_window" <<<"$ids"
}

game_window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$game_window" ]; }

# The frame, title bar included, is centred on the screen (within a pixel for odd sizes); the
# window may move once more when the window manager's frame becomes known.
frame_offset=""
frame_is_centred() {
  local extents left right top bottom x y w h screen_width screen_height
  read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  [[ "$extents" == *=* ]] || return 1
  IFS=', ' read -r left right top bottom <<<"${extents#*= }"
  read -r x y w h < <(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }')
  # Twice the distance from the frame's centre to the screen's, each way.
  frame_offset="$((2 * (x - left) + left + w + right - screen_width)) $((2 * (y - top) + top + h + bottom - screen_height))"
  local dx=${frame_offset% *} dy=${frame_offset#* }
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# Starts the copy of the program in $game_dir from the working folder $elsewhere, waits for its
# window and gives it the focus; sets game_window, its client area's corner (ox, oy) and size
# (width, height).
start_game() {
  copy_program_folder "$program" "$game_dir"
  (cd "$elsewhere" && exec "$game_dir/$(basename "$program")") >"$work/program.log" 2>&1 &
  game_pid=$!
  poll 10 find_game_window || fail "no window of the program after 10 s"
  timeout 5 xdotool windowactivate --sync "$game_window" >/dev/null 2>&1 || true
  poll 5 game_window_is_active || fail "the game window does not get the focus"
  poll 5 frame_is_centred "$game_window" ||
    fail "the frame is off the screen's centre by (${frame_offset/ /, }) half pixels"
  read_window_geometry "$game_window" || fail "the game window went before its size was read"
}

question=""
find_question() {
  question=$(first_window --all --onlyvisible --pid "$game_pid" --name '^끝내기$')
  [ -n "$question" ]
}
question_is_gone() { ! find_question; }

game_has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Waits for the program to end, which it must do with status 0 and without an error.
expect_a_clean_end() {
  poll 10 game_has_ended || { take_shot still-running; fail "the program still runs after 10 s"; }
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with exit status $status"
  if grep -q '^bolvane: ' "$work/program.log"; then fail "the program reported an error"; fi
}

# A score file of scores any game beats, so the end of the game asks for a name.
write_scores_any_game_beats() {
  {
    printf '[ScoreName]\r\n'
    for k in $(seq 0 9); do printf 'Name%d=Zero%d\r\n' "$k" "$k"; done
    printf '[Score]\r\n'
    for k in $(seq 0 9); do printf 'Score%d=0\r\n' "$k"; done
  } >"$game_dir/Bolvane.ini"
}

# Ctrl+Q, then Return for the quit question: the program must end cleanly.
quit_with_ctrl_q() {
  check="quit with Ctrl+Q"
  poll 5 game_window_is_active || fail "the game window does not get the focus back"
  xdotool key ctrl+q
  poll 5 find_question || { take_shot no-question; fail "no quit question after Ctrl+Q"; }
  timeout 5 xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
  xdotool key Return
  expect_a_clean_end
}

# The score file's first entry is the name $1 with the score $2.
expect_first_entry() {
  check="score file"
  local entries
  entries=$(score_entries "$game_dir/Bolvane.ini")
  grep -qxF "ScoreName.Name0=$1" <<<"$entries" ||
    fail "no Name0=$1 in [ScoreName] of the score file: $(grep Name0 <<<"$entries")"
  grep -qxF "Score.Score0=$2" <<<"$entries" ||
    fail "no Score0=$2 in [Score] of the score file: $(grep Score0 <<<"$entries")"
  note "the score file holds $1 with $2"
}

# Section.key=value for every key of the score file $1, so a key in the wrong section is
# found out.
score_entries() {
  awk '
    /^\[.*\]\r?$/ { section = $0; gsub(/^\[|\]\r?$/, "", section); next }
    /=/ { sub(/\r$/, ""); print section "." $0 }' "$1"
}

# ---- looking at the screen ------------------------------------------------------------------

# Saves the whole screen as the next numbered screenshot, in $last_shot.
take_shot() {
  shot_count=$((shot_count + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$shots" "$shot_count" "$1")
  import -window root "$last_shot"
}

# The board in the last screenshot, as the probe describes it (kept beside the screenshot).
read_board() {
  read_board_in "$last_shot" || fail "the probe could not read the board off $last_shot"
  printf '%s\n' "$board" >"${last_shot%.png}.board"
}
