#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program from one folder, each on its own private X server, play a game
# to its end and have a name typed; then Return goes to both at the same instant, and both save
# their entry at once. strace, attached to each copy's main thread, records when it takes and
# lets go of the folder's lock, and holds each save inside the lock for 1 s (its rename is
# delayed), so two saves that both held the lock at once could not go unseen: the copies must
# have held it in turn, one having waited for the other, and both names reach the score file.
#
#   copies-take-turns.sh BOLVANE E2E_PROBE
#
# With BOLVANE_E2E_KEEP=1 the work folder is kept.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $(basename "$0") BOLVANE E2E_PROBE" >&2; exit 2; }
program=$1
probe=$2
# shellcheck source=../support/game-steps.sh
source "$(dirname "$0")/../support/game-steps.sh"
require_tools strace
# LeakSanitizer can't work in a traced process; the untraced games are checked for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# As the trace names the folder: without links.
locked_folder=$(realpath "$game_dir")

start_display one
display_one=$display
start_display two
display_two=$display

# Plays copy $1 (process $2, display $3) to the name prompt and types the name $4.
play_and_type() (
  export DISPLAY=$3
  play_to_the_prompt "$1" "$2"
  xdotool type --delay 20 "$4"
)

traced() { awk '/^TracerPid:/ { exit $2 == 0 }' "/proc/$1/status"; }

# Traces the main thread of copy $1 (process $2) into $work/trace-$1; the tracer's process id
# goes to $tracer.
tracer=""
trace_copy() {
  strace -o "$work/trace-$1" -ttt -y -e trace=flock,close,renameat2 \
    -e inject=renameat2:delay_enter=1s -p "$2" 2>"$work/strace-$1.log" &
  tracer=$!
  track "$tracer"
  poll 10 traced "$2" || fail "strace did not attach to copy $1: $(cat "$work/strace-$1.log")"
}

# Each time that the trace $1 shows the folder locked: "<taken> <let go>", then "waited <n>",
# the number of tries that found it locked.
lock_times() {
  awk -v folder="<$locked_folder>" '
    function fd_of(call) { sub(/^[a-z]+\(/, "", call); sub(/<.*/, "", call); return call }
    $2 ~ /^flock\(/ && index($2, folder ",") {
      if ($NF == "0") taken[fd_of($2)] = $1
      else if (index($0, "EAGAIN")) waited++
    }
    $2 ~ /^close\(/ && index($2, folder ")") && (fd_of($2) in taken) {
      print taken[fd_of($2)], $1
      delete taken[fd_of($2)]
    }
    END { print "waited", waited + 0 }
  ' "$1"
}

preset_score_file
start_copy one "$display_one"
one=$copy_pid
start_copy two "$display_two"
two=$copy_pid
play_and_type one "$one" "$display_one" "first player" &
typing_one=$!
play_and_type two "$two" "$display_two" "second player" &
typing_two=$!
wait "$typing_one" || fail "copy one"
wait "$typing_two" || fail "copy two"

trace_copy one "$one"
tracer_one=$tracer
trace_copy two "$two"
tracer_two=$tracer
DISPLAY=$display_one xdotool key Return &
return_one=$!
DISPLAY=$display_two xdotool key Return &
wait "$return_one" "$!"
both_saved() { [ "$(names_in_file)" = "first player preset0 preset1 preset2 preset3 preset4 preset5 preset6 preset7 second player " ]; }
poll 20 both_saved || fail "the score file holds the names $(names_in_file)"
echo "both entries are in the score file"

kill -TERM "$one" "$two"
expect_end "$one" one
expect_end "$two" two
wait "$tracer_one" "$tracer_two" || true

check="the folder's lock"
lock_times "$work/trace-one" >"$work/locks-one"
lock_times "$work/trace-two" >"$work/locks-two"
for copy in one two; do
  grep -qv '^waited' "$work/locks-$copy" || fail "copy $copy never took the lock (see $work/trace-$copy)"
done
# Every time either copy held the lock, in order: each must end before the next begins.
overlap=$(grep -hv '^waited' "$work/locks-one" "$work/locks-two" | sort -n |
  awk 'NR > 1 && $1 < until { print "held from " $1 " while held until " until }
    NR == 1 || $2 > until { until = $2 }')
[ -z "$overlap" ] || fail "both copies held the lock at once: $overlap"
waited=$(awk '/^waited/ { n += $2 } END { print n + 0 }' "$work/locks-one" "$work/locks-two")
[ "$waited" -gt 0 ] ||
  fail "neither copy found the folder locked by the other: the saves did not come at once, so this run shows nothing"
echo "$check: the copies held it in turn, and $waited tries found it held by the other"

echo "PASSED: every check"
