#!/usr/bin/env bash
# Plays the real program in a private X server with a window manager, as a player would: checks
# the window's size and its place, the animation of the group under the pointer, the 4 points of a
# pair, the quit question answered No and then Yes, the About box's place, and the score file
# written at the end.
#
#   play-the-game.sh BOLVANE E2E_PROBE
#
# BOLVANE is the built program with stone.bll and click.wav beside it; E2E_PROBE reads the board
# off a screenshot and draws the score display as the game does. On failure, or with
# BOLVANE_E2E_KEEP=1, the screenshots are kept and their folder is printed.
set -euo pipefail

[ $# -eq 2 ] || { sed -n '7,11p' "$0"; exit 2; }
program=$1
probe=$2
data_dir=$(dirname "$program")

for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop import convert compare; do
  command -v "$tool" >/dev/null || { echo "FAILED: no $tool (./dev test installs it)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-e2e.XXXXXX")
shots=$work/screenshots
game_dir=$work/game        # a copy of the program: it finds its files beside itself
label_dir=$work/label-game # the probe's own game folder, so it never touches the score file
elsewhere=$work/elsewhere  # the working folder, which the program must not use
mkdir -p "$shots" "$game_dir" "$label_dir" "$elsewhere" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER

check="start-up"
passed=false
xvfb_pid="" wm_pid="" game_pid="" watchdog_pid=""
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
  stop "$wm_pid"
  stop "$xvfb_pid"
  stop "$watchdog_pid"
  if $passed && [ -z "${BOLVANE_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "screenshots and logs kept in $work"
  fi
}
trap finish EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAILED: $check: $*" >&2
  [ -s "$work/program.log" ] && { echo "program output:"; tail -20 "$work/program.log"; } >&2
  exit 1
}

note() { echo "$check: $*"; }

# Runs "$@" every 50 ms until it succeeds, for at most $1 seconds.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# ---- X server and window manager ----------------------------------------------------------

# True once our own server answers; another test may have taken the same number a moment
# earlier, so the lock must name our process.
our_x_server_is_up() {
  [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb_pid" ] &&
    DISPLAY=:$1 xdpyinfo >/dev/null 2>&1
}

start_x_server() {
  local n deadline
  for n in $(seq 90 119); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + 10))
    while kill -0 "$xvfb_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
      if our_x_server_is_up "$n"; then
        export DISPLAY=:$n
        return 0
      fi
      sleep 0.05
    done
    stop "$xvfb_pid"
    xvfb_pid=""
  done
  return 1
}

# Should this script be killed outright, the X server goes too, and its clients with it.
watch_over_x_server() {
  (
    while kill -0 $$ 2>/dev/null; do sleep 0.5; done
    kill "$xvfb_pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  watchdog_pid=$!
}

window_manager_is_up() {
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

# The first window that `xdotool search "$@"` finds, or nothing.
first_window() {
  local ids
  ids=$(xdotool search "$@" 2>/dev/null) || true
  echo "${ids%%$'\n'*}"
}

start_x_server || fail "no X server could be started on :90..:119 (see $work/xvfb.log)"
watch_over_x_server
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
poll 10 window_manager_is_up || fail "openbox did not come up"
# The pointer starts off the window, so no group is marked before the test points at one.
xdotool mousemove --sync 0 0

# ---- the expected score displays ----------------------------------------------------------

cp "$data_dir/stone.bll" "$label_dir/"
timeout 20 "$probe" score-labels "$label_dir" "$work" 0 4 >"$work/probe.log" 2>&1 ||
  fail "the probe could not draw the score display: $(cat "$work/probe.log")"

# ---- the program ----------------------------------------------------------------------------

cp "$program" "$data_dir/stone.bll" "$data_dir/click.wav" "$game_dir/"
(cd "$elsewhere" && exec "$game_dir/$(basename "$program")") >"$work/program.log" 2>&1 &
game_pid=$!

game_window=""
find_game_window() {
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended before showing a window"
  game_window=$(first_window --onlyvisible --pid "$game_pid")
  [ -n "$game_window" ]
}
poll 10 find_game_window || fail "no window of the program after 10 s"

game_window_is_shown() {
  local ids
  ids=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null) || true
  grep -qx "$game_window" <<<"$ids"
}
game_window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$game_window" ]; }
timeout 5 xdotool windowactivate --sync "$game_window" >/dev/null 2>&1 || true
poll 5 game_window_is_active || fail "the game window does not get the focus"

# The frame, title bar included, is centred on the screen (within a pixel for odd sizes); the
# window may move once more when the window manager's frame becomes known.
check="check 1 (centred with its frame)"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
frame_offset=""
frame_is_centred() {
  local extents left right top bottom x y w h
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
poll 5 frame_is_centred "$game_window" ||
  fail "the frame is off the screen's centre by (${frame_offset/ /, }) half pixels"

window_info=$(xwininfo -id "$game_window")
info() { awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2 }' <<<"$window_info"; }
ox=$(info "Absolute upper-left X")
oy=$(info "Absolute upper-left Y")
width=$(info "^ *Width")
height=$(info "^ *Height")

check="check 1 (client size)"
if [ "$width" != 601 ] || [ "$height" != 431 ]; then
  fail "client area is $width x $height, not 601 x 431"
fi
note "client area 601 x 431 at ($ox, $oy), title \"$(xdotool getwindowname "$game_window")\""

# ---- looking at the screen ------------------------------------------------------------------

# Saves the whole screen as the next numbered screenshot, in $last_shot.
take_shot() {
  shot_count=$((shot_count + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$shots" "$shot_count" "$1")
  import -window root "$last_shot"
}

# The board in the last screenshot, as the probe describes it (kept beside the screenshot).
board=""
read_board() {
  board=$("$probe" board "$game_dir/stone.bll" "$last_shot" "$ox" "$oy") ||
    fail "the probe could not read the board off $last_shot"
  printf '%s\n' "$board" >"${last_shot%.png}.board"
}

label_shows() {
  local label=${last_shot%.png}-label.png
  convert "$last_shot" -crop "126x21+$((ox + 237))+$((oy + 406))" +repage "$label"
  [ "$(compare -metric AE "$work/score-$1.png" "$label" null: 2>&1 || true)" = 0 ]
}

# How many squares of $board match the pattern $1.
count_squares() {
  awk -v re="$1" '{ for (c = 1; c <= NF; c++) if ($c ~ re) n++ } END { print n + 0 }' <<<"$board"
}

count_colours() {
  awk '{ for (c = 1; c <= NF; c++) if ($c ~ /^[0-6]:/) seen[substr($c, 1, 1)] }
       END { n = 0; for (colour in seen) n++; print n }' <<<"$board"
}

# Token of square (col, row) in $board: "C:FF" colour and frame, "-:--" empty, "?:??" unknown.
square() { awk -v col="$1" -v row="$2" 'NR == row + 1 { print $(col + 1) }' <<<"$board"; }

# A group of exactly two stones: prints "col row" of a stone of it other than (0, 0), then
# "col row" of its partner; prints nothing if the board has none.
find_pair() {
  awk '
    { for (c = 1; c <= NF; c++) colour[c - 1, NR - 1] = substr($c, 1, 1) }
    function same(c, r, c2, r2) {
      return c2 >= 0 && c2 < 15 && r2 >= 0 && r2 < 10 && colour[c2, r2] == colour[c, r]
    }
    function neighbours(c, r) {
      partner = ""
      n = 0
      if (same(c, r, c + 1, r)) { n++; partner = (c + 1) " " r }
      if (same(c, r, c - 1, r)) { n++; partner = (c - 1) " " r }
      if (same(c, r, c, r + 1)) { n++; partner = c " " (r + 1) }
      if (same(c, r, c, r - 1)) { n++; partner = c " " (r - 1) }
      return n
    }
    END {
      for (c = 0; c < 15; c++)
        for (r = 0; r < 10; r++) {
          if ((c == 0 && r == 0) || colour[c, r] == "-" || neighbours(c, r) != 1) continue
          mate = partner
          split(mate, m, " ")
          if (neighbours(m[1], m[2]) == 1) { print c " " r " " mate; exit }
        }
    }' <<<"$board"
}

board_is_drawn() {
  take_shot deal
  read_board
  [ "$(count_squares '^[?]')" -eq 0 ]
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
  [ "$(count_squares '^[0-6]:00$')" -eq 150 ] ||
    fail "the board is not 150 stones at frame 0 after the deal (see $last_shot)"
  colours=$(count_colours)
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

question=""
find_question() {
  question=$(first_window --all --onlyvisible --pid "$game_pid" --name '^끝내기$')
  [ -n "$question" ]
}
question_is_gone() { ! find_question; }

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
  awk -v skip=" $col,$row $mate_col,$mate_row " '
    NR == FNR { for (c = 1; c <= NF; c++) before[c - 1, FNR - 1] = $c; next }
    {
      for (c = 1; c <= NF; c++) {
        was = before[c - 1, FNR - 1]
        if ($c != was && index(skip, " " (c - 1) "," (FNR - 1) " ") == 0) {
          print "(" (c - 1) ", " (FNR - 1) ") " was " -> " $c
          exit
        }
      }
    }' <(printf '%s\n' "$1") <(printf '%s\n' "$2")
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
xdotool mousemove --sync $((ox + col * 40 + 20)) $((oy + row * 40 + 20))
poll 5 animation_advances || fail "the group showed only the frames $frames_seen (see $last_shot)"
note "the pair animates (frames $frames_seen), the rest stands still"

# ---- a click on the pair --------------------------------------------------------------------

check="check 3 (a pair scores 4)"
pair_is_removed() {
  take_shot after-click
  read_board
  [ "$(count_squares '^[?]')" -eq 0 ] && [ "$(count_squares '^[0-6]:')" -eq 148 ] && label_shows 4
}
# The click is carried out at the next tick, on the group marked then; the pair has been marked
# for a while by now.
xdotool click 1
if ! poll 5 pair_is_removed; then
  label_shows 4 || fail "the score display does not show \"4\" (see $last_shot)"
  fail "the board holds $(count_squares '^[0-6]:') stones, not 148 (see $last_shot)"
fi
note "the pair is gone and the score shows 4"

# ---- the quit question, answered Yes --------------------------------------------------------

check="check 4 (quit question, Yes)"
answer_quit_question alt+y
game_has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
poll 10 game_has_ended || { take_shot still-running; fail "the program still runs 10 s after Yes"; }
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit status $status"
if grep -q '^bolvane: ' "$work/program.log"; then fail "the program reported an error"; fi
note "Yes ends the program with status 0"

# ---- the score file -------------------------------------------------------------------------

check="check 5 (score file)"
score_file=$game_dir/Bolvane.ini
[ -f "$score_file" ] || fail "no Bolvane.ini beside the program"
[ ! -e "$elsewhere/Bolvane.ini" ] || fail "Bolvane.ini was written to the working folder"
# Section.key=value for every key, so a key in the wrong section is found out.
entries=$(awk '
  /^\[.*\]\r?$/ { section = $0; gsub(/^\[|\]\r?$/, "", section); next }
  /=/ { sub(/\r$/, ""); print section "." $0 }' "$score_file")
# A score of 4 does not enter the table, so the file holds the default table.
names=(Orimdal Varnip Telquo Morsket Pindral Quasker lubrow KRAVUNI OBBRA Q-Forbant)
scores=(5000 4000 3000 2000 1500 1400 1300 1200 1100 1000)
for k in $(seq 0 9); do
  grep -qxF "ScoreName.Name$k=${names[k]}" <<<"$entries" ||
    fail "no Name$k=${names[k]} in section [ScoreName] of $score_file"
  grep -qxF "Score.Score$k=${scores[k]}" <<<"$entries" ||
    fail "no Score$k=${scores[k]} in section [Score] of $score_file"
done
note "Bolvane.ini holds [ScoreName] and [Score] with the twenty keys"

passed=true
echo "PASSED: every check"
