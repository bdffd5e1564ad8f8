#!/usr/bin/env bash
# Plays a whole game of the real program with keys alone, in a private X server with a window
# manager: arrows to the largest group, Space to remove it, until no move is left; then the
# name at the prompt, Ctrl+Q and Return for the quit question, and the name and score in the
# score file. With --hangul the name is typed through ibus and its Hangul engine, in a D-Bus
# session of the test's own: the syllable being composed must show, and the keys g h d r l f e h d
# of the 2-set layout, then Return at once, must give 홍길동.
#
#   play-with-keys.sh BOLVANE E2E_PROBE [--hangul]
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE reads the board
# off a screenshot and plans the keys. On failure, or with BOLVANE_E2E_KEEP=1, the screenshots
# are kept and their folder is printed.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ] || [ "${3:---hangul}" != --hangul ]; then
  sed -n '9,13p' "$0"
  exit 2
fi
program=$1
probe=$2
hangul=false
[ $# -eq 3 ] && hangul=true
# shellcheck source=x-session.sh
source "$(dirname "$0")/x-session.sh"
command -v compare >/dev/null || { echo "FAILED: no compare (./dev test installs it)"; exit 1; }

# ---- the input method -----------------------------------------------------------------------

bus_pid="" ibus_pid=""

# The process that owns the name $1 on our bus, or nothing.
bus_name_owner() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '{ print $2 }'
}

# The bus starts dconf-service and ibus-portal itself, outside our process tree.
stop_input_method() {
  stop "$ibus_pid"
  local name
  for name in ca.desrt.dconf org.freedesktop.portal.IBus; do stop "$(bus_name_owner "$name")"; done
  stop "$bus_pid"
}

hangul_engine_answers() { ibus engine hangul >/dev/null 2>&1; }

start_hangul_input_method() {
  check="input method"
  local tool
  for tool in dbus-daemon dbus-send gsettings ibus ibus-daemon; do
    command -v "$tool" >/dev/null || fail "no $tool (./dev test installs it)"
  done
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    fail "no D-Bus session could be started"
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  bus_pid=${bus##*$'\n'}
  at_finish stop_input_method
  # The engine reads its mode when it starts: it must start in Hangul, not Latin.
  gsettings set org.freedesktop.ibus.engine.hangul initial-input-mode 'hangul' ||
    fail "gsettings could not set the Hangul engine's first mode"
  # Started before anything asks for ibus, else the bus starts a second daemon of its own.
  ibus-daemon --panel=disable --emoji-extension=disable >"$work/ibus.log" 2>&1 &
  ibus_pid=$!
  poll 10 hangul_engine_answers || fail "ibus does not take the Hangul engine (see $work/ibus.log)"
  IBUS_ADDRESS=$(ibus address)
  export IBUS_ADDRESS QT_IM_MODULE=ibus
  note "ibus runs the Hangul engine"
}

# ---- the game -------------------------------------------------------------------------------

start_x_session
$hangul && start_hangul_input_method

# Scores any game beats, so the end of the game asks for a name.
{
  printf '[ScoreName]\r\n'
  for k in $(seq 0 9); do printf 'Name%d=Zero%d\r\n' "$k" "$k"; done
  printf '[Score]\r\n'
  for k in $(seq 0 9); do printf 'Score%d=0\r\n' "$k"; done
} >"$game_dir/Bolvane.ini"

start_game

prompt=""
find_prompt() {
  prompt=$(first_window --all --onlyvisible --pid "$game_pid" --name '^Bolvane$')
  [ -n "$prompt" ]
}

board_is_read() {
  take_shot "$1"
  read_board
  [ "$(count_squares '^[?]')" -eq 0 ]
}

# True once the square (to_col, to_row) shows another frame than in $1: its group is marked.
target_animates() {
  board_is_read aim || return 1
  [ "$(square "$to_col" "$to_row")" != "$1" ]
}

# True once the board holds $stones stones, or the game has ended with the name prompt.
removal_is_shown() {
  find_prompt && return 0
  board_is_read removal && [ "$(count_squares '^[0-6]:')" -eq "$stones" ]
}

check="keys-only game"
col=0 row=$((10 - 1)) # where the keyboard position starts: the bottom left
stones=150 score=0 moves=0
takeover="Down" # no move from the bottom left, but the keyboard takes over from the mouse
until find_prompt; do
  poll 5 board_is_read board || fail "the board can't be read (see $last_shot)"
  plan=$("$probe" keys "$col" "$row" <<<"$board") || fail "the probe could not plan a move"
  if [ "$plan" = none ]; then
    poll 5 find_prompt || fail "no move is left but the game goes on (see $last_shot)"
    break
  fi
  keys=${plan%%$'\n'*}
  read -r to_col to_row size <<<"${plan##*$'\n'}"
  before=$(square "$to_col" "$to_row")
  # shellcheck disable=SC2086 # one word a key
  [ -z "$takeover$keys" ] || xdotool key --delay 20 $takeover $keys
  takeover=""
  poll 5 target_animates "$before" ||
    fail "the group at ($to_col, $to_row) does not animate after the keys $keys (see $last_shot)"
  xdotool key space
  stones=$((stones - size))
  poll 5 removal_is_shown ||
    fail "after Space the board holds $(count_squares '^[0-6]:') stones, not $stones (see $last_shot)"
  score=$((score + size * size))
  moves=$((moves + 1))
  col=$to_col row=$to_row
done
[ "$stones" -gt 0 ] || score=$((score + 1000))
note "$moves moves, $stones stones left, score $score"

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

if $hangul; then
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

check="quit with Ctrl+Q"
poll 5 game_window_is_active || fail "the game window does not get the focus back"
xdotool key ctrl+q
poll 5 find_question || { take_shot no-question; fail "no quit question after Ctrl+Q"; }
timeout 5 xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
xdotool key Return
expect_a_clean_end

check="score file"
entries=$(score_entries "$game_dir/Bolvane.ini")
grep -qxF "ScoreName.Name0=$name" <<<"$entries" ||
  fail "no Name0=$name in [ScoreName] of the score file: $(grep Name0 <<<"$entries")"
grep -qxF "Score.Score0=$score" <<<"$entries" ||
  fail "no Score0=$score in [Score] of the score file: $(grep Score0 <<<"$entries")"
note "the score file holds $name with $score"

passed=true
echo "PASSED: every check"
