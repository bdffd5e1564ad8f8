#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program (offscreen), started and closed with no new entry, so that it writes nothing,
# with score files that must not be lost: one over 1 MiB, which is not read and is named on the
# terminal at start-up; one just under 1 MiB, which the keys a save adds would take past the
# limit; one reached through a symbolic link, which stays; and one whose folder another copy
# keeps locked.
#   score-file-faults.sh BOLVANE
set -euo pipefail

[ $# -eq 1 ] || { sed -n '8p' "$0"; exit 2; }
program=$1
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/bolvane-score-faults.XXXXXX")
game_dir=$work/game
mkdir -p "$game_dir" "$work/home/runtime"
chmod 700 "$work/home/runtime"
cp "$program" "$(dirname "$program")/stone.bll" "$(dirname "$program")/click.wav" "$game_dir/"
game=""
program_log=$work/game.log

finish() {
  if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# SIGTERM is caught by the game itself (not by the shell that starts it); a signal sent from
# then on closes the window in order.
terminate_is_caught() {
  [ "$(readlink "/proc/$game/exe")" = "$game_dir/$(basename "$program")" ] &&
    catches_signals "$game" 15
}

# Starts the game, closes it by SIGTERM and sets $status to its exit status.
run_and_close() {
  : >"$work/game.log"
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" \
    QT_QPA_PLATFORM=offscreen "$game_dir/$(basename "$program")" >"$work/game.log" 2>&1 &
  game=$!
  poll 20 terminate_is_caught || fail "the game did not start"
  kill -s TERM "$game"
  status=0
  wait "$game" || status=$?
  game=""
}

score_file=$game_dir/Bolvane.ini

# ---- over 1 MiB -------------------------------------------------------------------------------

{
  printf '[ScoreName]\r\nName0=keep me\r\n'
  head -c 1100000 /dev/zero | tr '\0' ';'
} >"$score_file"
cp "$score_file" "$work/original"
run_and_close
[ "$status" = 0 ] || fail "the game with nothing to save ended with status $status"
[ "$(cat "$work/game.log")" = "bolvane: $score_file was not read (it is larger than 1 MiB); the high scores start from the defaults" ] ||
  fail "the terminal was not told why the file was not read, or more: $(cat "$work/game.log")"
cmp -s "$work/original" "$score_file" || fail "the file over 1 MiB was changed"
[ "$(ls -A "$game_dir" | sort | tr '\n' ' ')" = "Bolvane.ini bolvane click.wav stone.bll " ] ||
  fail "files were left beside the program: $(ls -A "$game_dir")"

# ---- just under 1 MiB ------------------------------------------------------------------------

# 1,048,571 bytes, which the keys a save adds would take past what the next start reads.
{
  printf '[ScoreName]\r\nName0=keep me\r\n'
  head -c $((1048571 - 28)) /dev/zero | tr '\0' ';'
} >"$score_file"
cp "$score_file" "$work/original"
run_and_close
[ "$status" = 0 ] || fail "the game with nothing to save ended with status $status"
[ ! -s "$work/game.log" ] || fail "the terminal was told: $(cat "$work/game.log")"
cmp -s "$work/original" "$score_file" || fail "the file just under 1 MiB was changed"
run_and_close
grep -q "was not read" "$work/game.log" && fail "the next start does not read the file"

# ---- a symbolic link --------------------------------------------------------------------------

rm "$score_file"
mkdir "$work/dotfiles"
printf '[Kept]\nnote=stays\n' >"$work/dotfiles/scores.ini"
ln -s ../dotfiles/scores.ini "$score_file"
run_and_close
[ "$status" = 0 ] || fail "the game with a linked score file ended with status $status"
[ -L "$score_file" ] && [ "$(readlink "$score_file")" = ../dotfiles/scores.ini ] ||
  fail "the link was replaced"
[ "$(cat "$work/dotfiles/scores.ini")" = "$(printf '[Kept]\nnote=stays')" ] ||
  fail "the target was changed"

# ---- a lock held for too long ---------------------------------------------------------------

# Another copy's save stands for as long as this holder keeps the folder locked; a close with
# nothing to save neither makes the file nor says anything.
rm "$score_file"
# It lets go too when the work folder is removed on a failure.
flock "$game_dir" -c "touch '$work/locked'
  until [ -e '$work/release' ] || [ ! -e '$work/locked' ]; do sleep 0.05; done" &
holder=$!
poll 20 test -e "$work/locked" || fail "the folder could not be locked for the test"
started=$SECONDS
run_and_close
touch "$work/release"
wait "$holder"
[ "$status" = 0 ] || fail "the game that found the folder locked ended with status $status"
[ $((SECONDS - started)) -lt 10 ] || fail "the lock held up the exit for $((SECONDS - started)) s"
[ ! -s "$work/game.log" ] || fail "the terminal was told: $(cat "$work/game.log")"
[ ! -e "$score_file" ] || fail "a score file was made"

echo "PASSED: every check"
