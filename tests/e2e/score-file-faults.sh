#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program (offscreen), started and closed with no new entry, so that it writes nothing,
# with score files that must not be lost: one over 1 MiB, which is not read and is named on the
# terminal at start-up; one just under 1 MiB, which the keys a save adds would take past the
# limit; one reached through a symbolic link, which stays; links that another user planted in a
# folder he may write, which are not followed (as root only); and one whose folder another copy
# keeps locked.
#   score-file-faults.sh BOLVANE
set -euo pipefail

[ $# -eq 1 ] || { sed -n '9p' "$0"; exit 2; }
program=$1
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"

start_work
game_dir=$work/game
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
copy_program_folder "$program" "$game_dir"
game=""
program_log=$work/game.log

# SIGTERM is caught by the game itself (not by the shell that starts it); a signal sent from
# then on closes the window in order.
terminate_is_caught() {
  [ "$(readlink "/proc/$game/exe")" = "$game_dir/$(basename "$program")" ] &&
    catches_signals "$game" 15
}

# Starts the game (as the user $1 with a home of its own, when given), closes it by SIGTERM and
# sets $status to its exit status.
run_and_close() {
  local home=$work/home as=()
  if [ $# -gt 0 ]; then
    home=$work/home-$1
    as=(setpriv --reuid="$1" --regid="$(id -gn "$1")" --clear-groups)
  fi
  : >"$work/game.log"
  "${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$game_dir/$(basename "$program")" >"$work/game.log" 2>&1 &
  game=$!
  track "$game"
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

# ---- another user's links --------------------------------------------------------------------

# In a folder that another user may write too, a link that he made is not read or written
# through, and no file is made where it points: the game starts from the defaults, says once
# which link it did not follow, and the link stays. Root plays; nobody is the other user, who
# plants the links in a 1777 folder and in a 2775 folder of his group, aiming at a file only root
# may write and at a file yet to be made. A link of his own is still followed for him: the file
# over 1 MiB it names is what is not read.
if [ "$(id -u)" = 0 ]; then
  as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  chmod 711 "$work"
  mkdir -m 700 "$work/private"
  printf '[Secret]\nkey=root only\n' >"$work/private/secret.ini"
  chmod 600 "$work/private/secret.ini"
  cp -p "$work/private/secret.ini" "$work/secret-before"
  chgrp nogroup "$game_dir"
  for mode in 1777 2775; do
    chmod "$mode" "$game_dir"
    for aim in secret.ini new.ini; do
      check="a link of nobody's in a $mode folder to $aim"
      rm -f "$score_file"
      as_nobody ln -s "$work/private/$aim" "$score_file"
      run_and_close
      [ "$status" = 0 ] || fail "the game with nothing to save ended with status $status"
      [ "$(cat "$work/game.log")" = "bolvane: $score_file was not read ($score_file is a link made by nobody, not by this user or root, so it is not followed); the high scores start from the defaults" ] ||
        fail "the terminal does not say once which link was not followed: $(cat "$work/game.log")"
      [ "$(stat -c %U "$score_file")" = nobody ] &&
        [ "$(readlink "$score_file")" = "$work/private/$aim" ] || fail "the link was changed"
      cmp -s "$work/secret-before" "$work/private/secret.ini" || fail "the file it aims at was changed"
      [ ! -e "$work/private/new.ini" ] || fail "a file was made where the link points"
      [ "$(ls -A "$game_dir" | sort | tr '\n' ' ')" = "Bolvane.ini bolvane click.wav stone.bll " ] ||
        fail "files were left beside the program: $(ls -A "$game_dir")"
    done
  done

  check="a link of nobody's own in a 1777 folder, nobody playing"
  chmod 1777 "$game_dir"
  rm -f "$score_file"
  mkdir -p "$work/home-nobody/runtime" "$work/nobody-data"
  chmod 700 "$work/home-nobody/runtime"
  head -c 1100000 /dev/zero | tr '\0' ';' >"$work/nobody-data/scores.ini"
  chown -R nobody:nogroup "$work/home-nobody" "$work/nobody-data"
  as_nobody ln -s "$work/nobody-data/scores.ini" "$score_file"
  run_and_close nobody
  [ "$status" = 0 ] || fail "the game ended with status $status"
  [ "$(cat "$work/game.log")" = "bolvane: $score_file was not read (it is larger than 1 MiB); the high scores start from the defaults" ] ||
    fail "the link was not followed: $(cat "$work/game.log")"
  [ -L "$score_file" ] && [ "$(readlink "$score_file")" = "$work/nobody-data/scores.ini" ] ||
    fail "the link was replaced"
  chmod 700 "$game_dir"
  check=""
fi

# ---- a lock held for too long ---------------------------------------------------------------

# Another copy's save stands for as long as this holder keeps the folder locked; a close with
# nothing to save neither makes the file nor says anything.
rm "$score_file"
# It lets go too once this script has ended.
flock "$game_dir" -c "touch '$work/locked'
  until [ -e '$work/release' ] || ! kill -0 $$ 2>/dev/null; do sleep 0.05; done" &
holder=$!
track "$holder"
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
