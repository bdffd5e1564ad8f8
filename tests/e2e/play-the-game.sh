#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program in a private X server with a window manager, as a player would: checks
# the window's size and its place, the animation of the group under the pointer, the 4 points of a
# pair, the quit question answered No and then Yes, the About box's place, and that a game whose
# score enters no table writes no score file.
#
#   play-the-game.sh BOLVANE E2E_PROBE
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE reads the board
# off a screenshot and draws the score display as the game does. On failure, or with
# BOLVANE_E2E_KEEP=1, the screenshots are kept and their folder is printed.
set -euo pipefail

[ $# -eq 2 ] || { sed -n '8,12p' "$0"; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
require_tools convert compare

label_dir=$work/label-game # the probe's own game folder, so it never touches the score file

start_x_session

# ---- the expected score displays ----------------------------------------------------------

copy_program_folder "$program" "$label_dir"
timeout 20 "$probe" score-labels "$label_dir" "$work" 0 4 >"$work/probe.log" 2>&1 ||
  fail "the probe could not draw the score display: $(cat "$work/probe.log")"

# ---- the program ----------------------------------------------------------------------------

check="check 1 (centred with its frame)"
start_game

check="check 1 (client size)"
if [ "$width" != 601 ] || [ "$height" != 431 ]; then
  fail "client area is $width x $height, not 601 x 431"
fi
note "client area 601 x 431 at ($ox, $oy), title \"$(xdotool getwindowname "$game_window")\""

# ---- looking at the screen ------------------------------------------------------------------

label_shows() {
  local label=${last_shot%.png}-label.png
  convert "$last_shot" -crop "126x21+$((ox + 237))+$((oy + 406))" +repage "$label"
  [ "$(compare -metric AE "$work/score-$1.png" "$label" null: 2>&1 || true)" = 0 ]
}

# A group of exactly two stones: prints "col row" of a stone of it other than (0, 0), then
# "col row" of its partner; prints nothing if the board has none.
find_pair() { "$probe" pair <<<"$board"; }

board_is_drawn() {
  take_shot deal
  read_board
  [ "$(count_squares unknown)" -eq 0 ]
}

click_at() {
  xdotool mousemove --sync $((ox + $1)) $((oy + $2))
  xdotool click 1
}

# ---- the fresh deal -------------------------------------------------------------------------

check="fresh deal"
pair=""
for deal in 1 2 3 4 5; do
  poll 5 board_is_drawn || fail "squares of the board copy no tile of stone.bll (see $last_shot)"
  [ "$(count_squares dealt)" -eq 150 ] ||
    fail "the board is not 150 stones at frame 0 after the deal (see $last_shot)"
  colours=$(count_squares colours)
  [ "$colours" -eq 3 ] || fail "the deal uses $colours colours, not 3 (see $last_shot)"
  label_shows 0 || fail "the score display does not show \"0\" (see $last_shot)"
  pair=$(find_pair)
  [ -n "$pair" ] && break
  note "deal $deal has no group of exactly two; dealing again"
  click_at 27 417 # 시작
  sleep 0.2
done
[ -n "$pair" ] || fail "five deals without a group of exactly two stones"
read -r col row mate_col mate_row <<<"$pair"
note "a pair at ($col, $row) and ($mate_col, $mate_row)"
dealt_board=$board

# ---- the quit question, answered No -----------------------------------------------------------

# Presses 끝 and answers the question with the key $1.
answer_quit_question() {
  click_at 129 417 # 끝
  if ! poll 5 find_question; then
    take_shot no-question
    fail "no message box \"끝내기\" after pressing 끝"
  fi
  take_shot question
  timeout 5 xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "$1"
}

check="check 4 (quit question, No)"
answer_quit_question alt+n
poll 5 question_is_gone || { take_shot question-stays; fail "the message box stays after alt+n"; }
kill -0 "$game_pid" 2>/dev/null || fail "the program ended after No"
game_window_is_shown || fail "the game window is gone after No"
poll 5 game_window_is_active || fail "the game window does not get the focus back after No"
take_shot after-no
read_board
[ "$board" = "$dealt_board" ] || fail "the board changed after No (see $last_shot)"
note "No keeps the game"

check="check 6 (About box)"
about=""
find_about_box() {
  about=$(first_window --all --onlyvisible --pid "$game_pid" --name '^Orimdal$')
  [ -n "$about" ]
}
about_box_is_gone() { ! find_about_box; }
click_at 573 417 # ...
poll 5 find_about_box || { take_shot no-about-box; fail "no About box after pressing ..."; }
poll 5 frame_is_centred "$about" ||
  fail "its frame is off the screen's centre by (${frame_offset/ /, }) half pixels"
timeout 5 xdotool windowactivate --sync "$about" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
poll 5 about_box_is_gone || { take_shot about-box-stays; fail "the About box stays after Return"; }
poll 5 game_window_is_active || fail "the game window does not get the focus back"
note "centred with its frame, closed with Return"

# ---- hovering animates the pair -------------------------------------------------------------

check="check 2 (hover animation)"
frames_seen="00" # as dealt

# The first square, other than the pair's, that differs between the boards $1 and $2.
changed_square() {
  printf '%s\n%s\n' "$1" "$2" | "$probe" changed "$col" "$row" "$mate_col" "$mate_row"
}

# Squares outside the pair as dealt, both pair stones in their colour at one frame; true once
# the pair has shown three different frames.
animation_advances() {
  take_shot hover
  read_board
  local changed stone mate
  changed=$(changed_square "$dealt_board" "$board")
  [ -z "$changed" ] || fail "square $changed outside the group changed (see $last_shot)"
  stone=$(square "$col" "$row")
  mate=$(square "$mate_col" "$mate_row")
  [ "${stone%:*}" = "${dealt_stone%:*}" ] || fail "the hovered stone shows $stone (see $last_shot)"
  [ "$stone" = "$mate" ] || fail "the group's stones show $stone and $mate (see $last_shot)"
  [[ " $frames_seen " == *" ${stone#*:} "* ]] || frames_seen="$frames_seen ${stone#*:}"
  [ "$(wc -w <<<"$frames_seen")" -ge 3 ]
}

dealt_stone=$(square "$col" "$row")
point_at_square "$col" "$row" --sync
poll 5 animation_advances || fail "the group showed only the frames $frames_seen (see $last_shot)"
note "the pair animates (frames $frames_seen), the rest stands still"

# ---- a click on the pair --------------------------------------------------------------------

check="check 3 (a pair scores 4)"
pair_is_removed() {
  take_shot after-click
  read_board
  [ "$(count_squares unknown)" -eq 0 ] && [ "$(count_squares stones)" -eq 148 ] && label_shows 4
}
# The click is carried out at the next tick, on the group marked then; the pair has been marked
# for a while by now.
xdotool click 1
if ! poll 5 pair_is_removed; then
  label_shows 4 || fail "the score display does not show \"4\" (see $last_shot)"
  fail "the board holds $(count_squares stones) stones, not 148 (see $last_shot)"
fi
note "the pair is gone and the score shows 4"

# ---- the quit question, answered Yes --------------------------------------------------------

check="check 4 (quit question, Yes)"
answer_quit_question alt+y
expect_a_clean_end
note "Yes ends the program with status 0"

# ---- the score file -------------------------------------------------------------------------

check="check 5 (score file)"
# A score of 4 does not enter the default table: there is nothing new to save.
[ ! -e "$game_dir/Bolvane.ini" ] || fail "Bolvane.ini was written beside the program"
[ ! -e "$elsewhere/Bolvane.ini" ] || fail "Bolvane.ini was written to the working folder"
note "no Bolvane.ini was written"

echo "PASSED: every check"
