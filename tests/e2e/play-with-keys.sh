#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game of the real program with keys alone, in a private X server with a window
# manager: arrows to the largest group, Space to remove it, until no move is left; then the
# name at the prompt, Ctrl+Q and Return for the quit question, and the name and score in the
# score file. Before that game, Space pressed under the score table (Ctrl+H) must remove nothing
# after Ctrl+N, where the new deal has a group at the keyboard position. In a D-Bus session of
# the test's own, with --hangul the name is typed through ibus and its Hangul engine: the
# syllable being composed must show, and the keys g h d r l f e h d of the 2-set layout, then
# Return at once, must give 홍길동; with --screen-reader the accessibility bus must name and
# describe the board, the score display and the buttons, and tell every change of the score.
# With --hold-return or --hold-space the first and the last group go by that key held down for
# over a second, with the X server's auto-repeat: the first must take one group alone, and at
# the last the prompt must stay open after the key is released, and the name typed then must be
# the one in the score file, without a space. With --keypad the game is played on the keypad's
# arrows and its Enter.
#
#   play-with-keys.sh BOLVANE E2E_PROBE
#       [--hangul | --screen-reader | --hold-return | --hold-space | --keypad]
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE reads the board
# off a screenshot and plans the keys. On failure, or with BOLVANE_E2E_KEEP=1, the screenshots
# are kept and their folder is printed.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ] ||
  [[ ! "${3:---hangul}" =~ ^--(hangul|screen-reader|hold-return|hold-space|keypad)$ ]]; then
  sed -n '18,23p' "$0"
  exit 2
fi
program=$1
probe=$2
mode=${3:-}
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
# shellcheck source=desktop-services.sh
source "$(dirname "$0")/desktop-services.sh"
require_tools compare

# ---- the game -------------------------------------------------------------------------------

start_x_session
case $mode in
  --hangul) start_hangul_input_method ;;
  --screen-reader) start_screen_reader ;;
esac

write_scores_any_game_beats

start_game

# ---- what a screen reader finds -------------------------------------------------------------

reader_sees_the_window() { grep -q '^object label' "$heard"; }

# The object named $1 with a description that holds $2; the reader prints the tree line by line.
reader_lists() { grep -q "^object [^|]* | $1 | .*$2" "$heard"; }
reader_found() {
  poll 5 reader_lists "$1" "$2" || fail "no object \"$1\" described with \"$2\" (see $heard)"
}

if [ "$mode" = --screen-reader ]; then
  poll 10 reader_sees_the_window || fail "the game's window does not show on the bus (see $heard)"
  reader_found 게임판 화살표
  reader_found "점수 0" 점수
  reader_found 시작 Ctrl+N
  reader_found 점수 Ctrl+H
  reader_found 끝 Ctrl+Q
  reader_found "프로그램 정보" F1
  note "the board, the score display and the buttons have names and descriptions"
fi

prompt=""
find_prompt() {
  prompt=$(first_window --all --onlyvisible --pid "$game_pid" --name '^Bolvane$')
  [ -n "$prompt" ]
}

board_is_read() {
  take_shot "$1"
  read_board
  [ "$(count_squares unknown)" -eq 0 ]
}

# True once the square (to_col, to_row) shows another frame than in $1: its group is marked.
target_animates() {
  board_is_read aim || return 1
  [ "$(square "$to_col" "$to_row")" != "$1" ]
}

# True once the board holds $stones stones, or the game has ended with the name prompt.
removal_is_shown() {
  find_prompt && return 0
  board_is_read removal && [ "$(count_squares stones)" -eq "$stones" ]
}

# Removes a group with key $1 held down for 1.5 s, long enough for a dozen repeats.
hold_key() {
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
  sleep 0.3 # for the tick after the last repeat
}

# Removes the last group with key $1 held down for over 1.2 s; the prompt opens under it (on a
# slow machine it may take longer) and must stay open once the key is up.
hold_last_key() {
  local key=$1 held=open
  xdotool keydown "$key"
  sleep 1.2
  poll 5 find_prompt || held="not open"
  xdotool keyup "$key"
  [ "$held" = open ] || fail "no name prompt while $key was held"
  sleep 0.5
  find_prompt || fail "the name prompt went while $key was held"
  note "the name prompt stays open under $key held for 1.2 s"
}

arrow=""    # before the name of an arrow key: KP_ for the keypad's
press=space # the key that removes a group
held=""     # the key held down at the first and the last group
case $mode in
  --keypad) arrow=KP_ press=KP_Enter ;;
  --hold-return) held=Return ;;
  --hold-space) held=space ;;
esac
col=0 row=$((10 - 1)) # where the keyboard position starts: the bottom left
takeover="Down"       # no move from the bottom left, but the keyboard takes over from the mouse

# The colour of square (col, row) of $board; "." where empty or off the board.
colour_at() {
  local token
  token=$(square "$1" "$2")
  echo "${token:-.}" | cut -c1
}

# True when the stone at the bottom left has a neighbour of its colour.
bottom_left_is_in_a_group() {
  local colour
  colour=$(colour_at 0 9)
  [ "$colour" != . ] && { [ "$(colour_at 1 9)" = "$colour" ] || [ "$(colour_at 0 8)" = "$colour" ]; }
}

# Space under the table, then a new deal: the press finds nothing marked. Tried until a deal
# has a group where the keys rest, which a press carried over would remove.
if [ -z "$mode" ]; then
  check="a press left from the score table"
  xdotool key "${arrow}$takeover"
  takeover=""
  for _ in $(seq 10); do
    xdotool key --delay 100 ctrl+h space ctrl+n
    sleep 0.4 # some ticks after the deal
    poll 5 board_is_read late-press || fail "the board can't be read (see $last_shot)"
    [ "$(count_squares stones)" -eq 150 ] ||
      fail "a press left from the table removed stones in the new game (see $last_shot)"
    bottom_left_is_in_a_group && break
  done
  bottom_left_is_in_a_group || fail "no deal in ten had a group at the bottom left"
  note "Space under the table removes nothing after Ctrl+N"
fi

check="keys-only game"
stones=150 score=0 moves=0
held_once="" # the move at which the key was held, where a second press would remove a group
scores_shown="" # the running score after each move
until find_prompt; do
  poll 5 board_is_read board || fail "the board can't be read (see $last_shot)"
  plan=$("$probe" keys "$col" "$row" <<<"$board") || fail "the probe could not plan a move"
  if [ "$plan" = none ]; then
    poll 5 find_prompt || fail "no move is left but the game goes on (see $last_shot)"
    break
  fi
  keys=${plan%%$'\n'*}
  [ -z "$arrow" ] || [ -z "$keys" ] || keys=$(sed -E "s/(^| )/\1$arrow/g" <<<"$keys")
  read -r to_col to_row size last again <<<"${plan##*$'\n'}"
  before=$(square "$to_col" "$to_row")
  # shellcheck disable=SC2086 # one word a key
  [ -z "$takeover$keys" ] || xdotool key --delay 20 ${takeover:+$arrow$takeover} $keys
  takeover=""
  poll 5 target_animates "$before" ||
    fail "the group at ($to_col, $to_row) does not animate after the keys $keys (see $last_shot)"
  pressed=$press
  if [ "$last" = 1 ] && [ -n "$held" ]; then
    hold_last_key "$held"
    pressed="$held held"
  elif [ "$again" = 1 ] && [ -n "$held" ] && [ -z "$held_once" ]; then
    hold_key "$held"
    held_once=$moves pressed="$held held"
  else
    xdotool key "$press"
  fi
  stones=$((stones - size))
  poll 5 removal_is_shown ||
    fail "after $pressed the board holds $(count_squares stones) stones, not $stones (see $last_shot)"
  [ "$held_once" != "$moves" ] || note "$held held for 1.5 s removed one group"
  score=$((score + size * size))
  scores_shown+=" $score"
  moves=$((moves + 1))
  col=$to_col row=$to_row
done
if [ "$stones" -eq 0 ]; then
  score=$((score + 1000))
  scores_shown+=" $score"
fi
note "$moves moves, $stones stones left, score $score"
[ -z "$held" ] || [ -n "$held_once" ] || fail "no move left a group where the keys rest"

if [ "$mode" = --screen-reader ]; then
  check="screen reader"
  heard_scores() { grep '^name label | 점수 ' "$heard" | awk '{ printf " %s", $NF }'; }
  # One change heard for each change shown. The reader asks for the name when it hears of a
  # change, so of two changes in one tick (the last group's points, then the bonus) it hears
  # the second twice.
  scores_heard() {
    local heard_now
    heard_now=$(heard_scores)
    [ "$(wc -w <<<"$heard_now")" -eq "$(wc -w <<<"$scores_shown")" ] &&
      [ "${heard_now##* }" = "$score" ] &&
      for value in $heard_now; do [[ "$scores_shown " == *" $value "* ]] || return 1; done
  }
  poll 5 scores_heard || fail "heard the scores$(heard_scores), not$scores_shown"
  note "every change of the score was heard"
fi

# ---- the name, the quit question, the score file --------------------------------------------

check="name prompt"
timeout 5 xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
# The prompt as it looks now, in $work/prompt-$1.png.
prompt_shot() { import -window "$prompt" "$work/prompt-$1.png"; }
# True once the prompt shows more than the edit's blinking cursor (some 15 pixels) beside how it
# was: a syllable takes a hundred or more.
prompt_shows_more() {
  prompt_shot composing
  local differ
  differ=$(compare -metric AE "$work/prompt-empty.png" "$work/prompt-composing.png" null: 2>&1) ||
    true
  [ "$differ" -gt 60 ]
}

if [ "$mode" = --hangul ]; then
  name=홍길동
  sleep 0.3 # the input context follows the focus over the bus
  prompt_shot empty
  xdotool key --delay 50 g h # 호, still being composed: nothing is committed yet
  poll 5 prompt_shows_more || fail "the syllable being composed does not show in the prompt"
  xdotool key --delay 50 d r l f e h d Return
else
  name=KeyPlayer
  xdotool type --delay 20 "$name"
  xdotool key Return
fi
prompt_is_gone() { ! find_prompt; }
poll 5 prompt_is_gone || { take_shot prompt-stays; fail "the prompt stays after Return"; }

quit_with_ctrl_q
expect_first_entry "$name" "$score"

echo "PASSED: every check"
