# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps that run the real program in the harness: copies of it from one folder, each on a
# private X server, their windows, a game played to the name prompt, the quit question, the
# score file, and the board as the probe reads it off a screenshot. Sourced by the scripts that
# start the game, which set `program` (the built game, with stone.bll and click.wav beside it)
# and, to read the board, `probe` (e2e-probe).
#
# Folders under $work: game/ (the program's copy, with its score file $score_file), elsewhere/
# (the working folder, which the program must not use), screenshots/, home/ and runtime/, and
# each copy's log.

# shellcheck source=../support/shell-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/shell-steps.sh"

require_tools xdotool xwininfo import
: "${program:?}"
probe=${probe:-} # only the steps that read the board need it
start_work
shots=$work/screenshots
game_dir=$work/game
elsewhere=$work/elsewhere
mkdir -p "$shots" "$elsewhere"
use_private_home "$work"
copy_program_folder "$program" "$game_dir"
game_program=$game_dir/$(basename "$program")
score_file=$game_dir/Bolvane.ini
check="start-up"
shot_count=0
last_shot=""

note() { echo "$check: $*"; }

# One X server with a window manager for the rest of the script, the pointer off the window so
# that no group is marked before the test points at one.
start_x_session() {
  use_display main
  xdotool mousemove --sync 0 0
}

# ---- copies of the program ------------------------------------------------------------------

# SIGTERM is caught by the game itself; sent from then on, it closes the window in order.
terminate_is_caught() { [ "$(readlink "/proc/$1/exe")" = "$game_program" ] && catches_signals "$1" 15; }

# Starts copy $1 from the working folder on display ${2:-$DISPLAY} and waits until its handlers
# are in place; its process id goes to $copy_pid, its output to $program_log
# ($work/copy-$1.log).
copy_pid=""
start_copy() {
  program_log=$work/copy-$1.log
  (cd "$elsewhere" && DISPLAY=${2:-$DISPLAY} exec "$game_program") >"$program_log" 2>&1 &
  copy_pid=$!
  track "$copy_pid"
  poll 20 terminate_is_caught "$copy_pid" || fail "copy $1 did not start"
}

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

# The main window of process $1 (caption "Bolvane - ..."), in $window.
window=""
find_window_of() {
  window=$(first_window --onlyvisible --pid "$1" --name '^Bolvane - ')
  [ -n "$window" ]
}

# The window of process $1 named "Bolvane" exactly (a --name pattern would match the main
# window as well): the name prompt or a message box, in $prompt.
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
# $prompt, has the focus then. Screenshots go to $shots/$1.
play_to_the_prompt() {
  local copy=$1 pid=$2
  local copy_shots=$shots/$copy
  mkdir -p "$copy_shots"
  poll 20 find_window_of "$pid" || fail "copy $copy shows no window"
  poll 20 activate "$window" || fail "copy $copy: the window does not get the focus"
  local ox oy width height
  read_window_geometry "$window" || fail "copy $copy: the window went before its place was read"

  local move shot col row
  prompt=""
  for move in $(seq 200); do
    find_prompt_of "$pid" && break
    shot=$copy_shots/$(printf %03d "$move").png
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

# ---- one copy, as a player sees it --------------------------------------------------------

game_pid="" game_window=""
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

# The frame of window $1, title bar included, is centred on the screen (within a pixel for odd
# sizes); the window may move once more when the window manager's frame becomes known.
frame_offset=""
frame_is_centred() {
  local extents left right top bottom ox oy width height screen_width screen_height
  read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  [[ "$extents" == *=* ]] || return 1
  IFS=', ' read -r left right top bottom <<<"${extents#*= }"
  read_window_geometry "$1" || return 1
  # Twice the distance from the frame's centre to the screen's, each way.
  frame_offset="$((2 * (ox - left) + left + width + right - screen_width)) $((2 * (oy - top) + top + height + bottom - screen_height))"
  local dx=${frame_offset% *} dy=${frame_offset#* }
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# The board has been drawn: every square of a screenshot shows a whole tile.
first_frame_is_drawn() {
  take_shot first-frame
  read_board_in "$last_shot" && [ "$(count_squares unknown)" -eq 0 ]
}

# Starts the copy of the program, waits for its window and gives it the focus; returns once the
# frame is centred and the board drawn, so that input goes to a game that shows. Sets
# game_window, its client area's corner (ox, oy) and size (width, height).
start_game() {
  require_tools xdpyinfo
  start_copy game
  game_pid=$copy_pid
  poll 10 find_game_window || fail "the program shows no window"
  timeout 5 xdotool windowactivate --sync "$game_window" >/dev/null 2>&1 || true
  poll 5 game_window_is_active || fail "the game window does not get the focus"
  poll 5 frame_is_centred "$game_window" ||
    fail "the frame is off the screen's centre by (${frame_offset/ /, }) half pixels"
  read_window_geometry "$game_window" || fail "the game window went before its size was read"
  poll 10 first_frame_is_drawn || fail "the board is not drawn (see $last_shot)"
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
  poll 10 game_has_ended || { take_shot still-running; fail "the program still runs"; }
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with exit status $status"
  if grep -q '^bolvane: ' "$program_log"; then fail "the program reported an error"; fi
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

# ---- the score file -------------------------------------------------------------------------

# A score file of ten entries named ${1}0 to ${1}9 with the scores $2 to ${11}, written with
# the line ends ${12} (a CR LF or a LF).
write_score_file() {
  local prefix=$1 k
  shift
  {
    printf '[ScoreName]%s' "${11}"
    for k in $(seq 0 9); do printf 'Name%d=%s%d%s' "$k" "$prefix" "$k" "${11}"; done
    printf '[Score]%s' "${11}"
    for k in $(seq 0 9); do printf 'Score%d=%d%s' "$k" "${@:k+1:1}" "${11}"; done
  } >"$score_file"
}

# Scores any game beats, so the end of the game asks for a name.
write_scores_any_game_beats() { write_score_file Zero 0 0 0 0 0 0 0 0 0 0 $'\r\n'; }

# Entries "preset0" to "preset9" all below zero, so any finished game enters the table.
preset_score_file() { write_score_file preset -1 -2 -3 -4 -5 -6 -7 -8 -9 -10 $'\n'; }

names_in_file() { sed -n 's/^Name[0-9]=//p' "$score_file" | tr -d '\r' | LC_ALL=C sort | tr '\n' ' '; }

# Section.key=value for every key of the score file $1, so a key in the wrong section is
# found out.
score_entries() {
  awk '
    /^\[.*\]\r?$/ { section = $0; gsub(/^\[|\]\r?$/, "", section); next }
    /=/ { sub(/\r$/, ""); print section "." $0 }' "$1"
}

# The score file's first entry is the name $1 with the score $2.
expect_first_entry() {
  check="score file"
  local entries
  entries=$(score_entries "$score_file")
  grep -qxF "ScoreName.Name0=$1" <<<"$entries" ||
    fail "no Name0=$1 in [ScoreName] of the score file: $(grep Name0 <<<"$entries")"
  grep -qxF "Score.Score0=$2" <<<"$entries" ||
    fail "no Score0=$2 in [Score] of the score file: $(grep Score0 <<<"$entries")"
  note "the score file holds $1 with $2"
}

# ---- the board, through the probe --------------------------------------------------------------
# The test probe ($probe, e2e-probe) knows the board's geometry and reads boards; these steps
# take the board's corner from ox and oy, and the tile sheet from the program's copy.

# Saves the whole screen as the next numbered screenshot, in $last_shot.
take_shot() {
  shot_count=$((shot_count + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$shots" "$shot_count" "$1")
  import -window root "$last_shot"
}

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

# The board in the last screenshot (kept beside it).
read_board() {
  read_board_in "$last_shot" || fail "the probe could not read the board off $last_shot"
  printf '%s\n' "$board" >"${last_shot%.png}.board"
}

# "COL ROW SIZE" of a stone of the largest group in the screenshot $1, nothing when none is left.
largest_group_in() { "$probe" largest-group "$game_dir/stone.bll" "$1" "$ox" "$oy"; }

# Square ($1, $2) of $board as "C:F", its colour and frame: "A:0" a stone, ".:." empty, "?:?" unknown.
square() { "$probe" square "$1" "$2" <<<"$board"; }

# How many squares of $board show no tile (unknown), a stone (stones), a stone at frame 0
# (dealt); or how many colours its stones show (colours).
count_squares() { "$probe" count "$1" <<<"$board"; }
