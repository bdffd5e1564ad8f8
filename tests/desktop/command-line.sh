#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's answers before any window: --help and --version without a display, refused
# arguments, Qt's own options passed on, a start without a display that ends with one line
# and status 1, leaving the score file alone, a start without a sound server that is quiet, and
# a copy in a folder whose name is not UTF-8 that finds its files.
#   command-line.sh <program folder> <version>
set -euo pipefail
umask 022

bin=$1
version=$2
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"

start_work
chmod 755 "$work" # an unprivileged player must reach the program's copy
at_finish chmod -R u+w "$work" # for its removal

# Its own: the program's two streams are shown apart.
fail() {
  echo "FAILED: $*" >&2
  for stream in out err; do
    if [ -s "$work/$stream" ]; then
      echo "std$stream:" >&2
      head -20 "$work/$stream" >&2
    fi
  done
  exit 1
}

runtime=$work/runtime
mkdir "$runtime"
chmod 700 "$runtime"

# The game as installed by hand: its own copy beside its files, with a score file to watch.
game=$work/game
copy_program_folder "$bin/bolvane" "$game"
printf '[ScoreName]\nName0=Keep\n[Score]\nScore0=4321\n' >"$game/Bolvane.ini"
cp -p "$game/Bolvane.ini" "$work/scores-before"
ls -lA --time-style=full-iso "$game" >"$work/folder-before"

# Runs the game with the arguments "$@" in a bare environment (no display, no sound server)
# plus the assignments in $extra; sets $status, with its output in $work/out and $work/err.
extra=()
run() {
  status=0
  (cd "$work" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" \
    XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$work/no-sound-server" "${extra[@]}" \
    timeout -s KILL 60 "$game/bolvane" "$@") >"$work/out" 2>"$work/err" || status=$?
}

lines() { wc -l <"$1"; }

# ---- --help and --version -------------------------------------------------------------------

for help in --help -h; do
  run "$help"
  [ "$status" = 0 ] || fail "$help ended with status $status"
  [ ! -s "$work/err" ] || fail "$help wrote to stderr"
  for wanted in "Usage: bolvane" "--version" "stone.bll" "click.wav" \
    "arrow keys" "Space, Return" "Ctrl+N         시작" "Ctrl+H         점수" \
    "Ctrl+Q         끝" "F1" "Tab" "mouse" \
    "Files read from $game:" "The score file is $game/Bolvane.ini," \
    "beside the program, since its data files are beside it"; do
    grep -qF -- "$wanted" "$work/out" || fail "$help does not mention '$wanted'"
  done
done

run --version
[ "$status" = 0 ] || fail "--version ended with status $status"
[ "$(cat "$work/out")" = "bolvane $version" ] || fail "--version does not print 'bolvane $version'"
[ ! -s "$work/err" ] || fail "--version wrote to stderr"

# An answer that can't be written is a failure, and says why.
for answer in --help --version; do
  status=0
  (cd "$work" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" "$game/bolvane" "$answer") \
    >/dev/full 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "$answer into a full disk ended with status $status, not 1"
  grep -qF "No space left on device" "$work/err" || fail "$answer into a full disk does not say why"
done

# A player who may not write the program's folder keeps the scores in the data folder, and
# --help says so. As root that player is nobody; anyone else owns the copy, which loses its
# write permission instead.
as=()
if [ "$(id -u)" = 0 ]; then as=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups); fi
chmod a-w "$game"
status=0
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME=/nonexistent XDG_DATA_HOME=/var/lib/player \
  "${as[@]}" "$game/bolvane" --help >"$work/out" 2>"$work/err" || status=$?
chmod u+w "$game"
[ "$status" = 0 ] || fail "--help for a player without write access ended with status $status"
for wanted in "The score file is /var/lib/player/bolvane/Bolvane.ini," \
  "since you may not write to the program's folder" "$game/Bolvane.ini"; do
  grep -qF -- "$wanted" "$work/out" || fail "--help without write access does not say '$wanted'"
done

# ---- refused arguments ----------------------------------------------------------------------

# Arguments, then the name the one line must hold.
refused=(
  "--bogus|'bogus'"
  "-x|'x'"
  "stray|'stray'"
  "--help extra|'extra'"
  "--version=2|'--version'"
  "-platform|'-platform'"
)
for case in "${refused[@]}"; do
  IFS=' ' read -r -a arguments <<<"${case%|*}"
  name=${case#*|}
  run "${arguments[@]}"
  [ "$status" = 2 ] || fail "'${case%|*}' ended with status $status, not 2"
  [ ! -s "$work/out" ] || fail "'${case%|*}' wrote to stdout"
  [ "$(lines "$work/err")" = 1 ] || fail "'${case%|*}' did not give exactly one line"
  grep -qF -- "$name" "$work/err" || fail "'${case%|*}': the line does not name $name"
  grep -qF -- "--help" "$work/err" || fail "'${case%|*}': the line does not point at --help"
  grep -qvF -- ". (see" "$work/err" || fail "'${case%|*}': a full stop before the pointer at --help"
done

# ---- no display -----------------------------------------------------------------------------

# A display number that nobody holds.
free_display=""
for _ in $(seq 20); do
  n=$((20000 + RANDOM % 10000))
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    free_display=:$n
    break
  fi
done
[ -n "$free_display" ] || fail "no free display number found"

# The environment's assignments | the arguments | what the line names: the platform and the
# display asked for.
no_display=(
  "||DISPLAY is not set, WAYLAND_DISPLAY is not set"
  "DISPLAY=$free_display||DISPLAY=\"$free_display\", WAYLAND_DISPLAY is not set"
  "WAYLAND_DISPLAY=wayland-broken||DISPLAY is not set, WAYLAND_DISPLAY=\"wayland-broken\""
  "WAYLAND_DISPLAY=wayland-broken XDG_RUNTIME_DIR=||DISPLAY is not set, WAYLAND_DISPLAY=\"wayland-broken\""
  "QT_QPA_PLATFORM=xcb||QT_QPA_PLATFORM=\"xcb\", DISPLAY is not set"
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-broken||QT_QPA_PLATFORM=\"wayland\", WAYLAND_DISPLAY=\"wayland-broken\""
  "DISPLAY=:0|-platform nosuch|-platform \"nosuch\""
  "QT_QPA_PLATFORM=wayland|--platform xcb -display $free_display|-platform \"xcb\", -display \"$free_display\""
  "DISPLAY=:0|-display $free_display|-display \"$free_display\", WAYLAND_DISPLAY is not set"
)
for case in "${no_display[@]}"; do
  IFS='|' read -r assignments arguments named <<<"$case"
  IFS=' ' read -r -a extra <<<"$assignments"
  IFS=' ' read -r -a arguments <<<"$arguments"
  run "${arguments[@]}"
  what="${assignments:-nothing set} ${arguments[*]}"
  [ "$status" = 1 ] || fail "without a display ($what) the status is $status, not 1"
  [ "$(lines "$work/err")" = 1 ] || fail "without a display ($what) stderr is not one line"
  [ "$(cat "$work/err")" = "bolvane: no display could be opened ($named)" ] ||
    fail "without a display ($what) the line does not name $named"
  [ ! -s "$work/out" ] || fail "without a display ($what) something went to stdout"
done
extra=()
cmp -s "$work/scores-before" "$game/Bolvane.ini" || fail "the score file was changed"

# Nor is it read: a score file that is a pipe without a writer would hold up any reader.
mv "$game/Bolvane.ini" "$work/scores-kept"
mkfifo "$game/Bolvane.ini"
status=0
(cd "$work" && exec env -i PATH=/usr/bin:/bin HOME="$work" timeout -s KILL 20 "$game/bolvane") \
  >"$work/out" 2>"$work/err" || status=$?
rm "$game/Bolvane.ini"
mv "$work/scores-kept" "$game/Bolvane.ini"
[ "$status" = 1 ] || fail "without a display, with the score file a pipe, the status is $status"
ls -lA --time-style=full-iso "$game" | cmp -s - "$work/folder-before" ||
  fail "the program's folder changed"
[ ! -e "$work/.local" ] || fail "a data folder was made"

# ---- Qt's own options -----------------------------------------------------------------------

# The game starts with them: it is still running after a moment and closes on SIGTERM. With no
# sound server there, it says nothing about sound, nor anything else.
runs_with() {
  (cd "$work" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" XDG_RUNTIME_DIR="$runtime" \
    PULSE_SERVER="unix:$work/no-sound-server" "$game/bolvane" "$@") >"$work/out" 2>"$work/err" &
  local pid=$!
  track "$pid"
  sleep 2
  kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "the game did not start with $*"; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the game started with $* ended with status $status"
  [ ! -s "$work/err" ] || fail "the game started with $* wrote to stderr"
}

runs_with -platform offscreen -reverse
runs_with --platform offscreen -style=Fusion

start_display qt-options 800x600
runs_with -platform xcb -display "$display"

# ---- a folder whose name is not UTF-8 ---------------------------------------------------------

# "게임" in EUC-KR, as an old Korean system names folders: the copy finds its tile sheet and
# sound by the name's bytes and starts; closed with no new entry, it writes no score file.
old_name=$work/$'\xb0\xd4\xc0\xd3'
copy_program_folder "$bin/bolvane" "$old_name"
(cd "$work" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" XDG_RUNTIME_DIR="$runtime" \
  PULSE_SERVER="unix:$work/no-sound-server" QT_QPA_PLATFORM=offscreen "$old_name/bolvane") \
  >"$work/out" 2>"$work/err" &
game_pid=$!
track "$game_pid"
poll 20 catches_signals "$game_pid" 15 || fail "the copy in a folder named in EUC-KR did not start"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the copy in a folder named in EUC-KR ended by itself"
ends_cleanly_on_term "$game_pid" "$work/err" "the copy in a folder named in EUC-KR"
[ ! -e "$old_name/Bolvane.ini" ] || fail "the copy in a folder named in EUC-KR wrote a score file"

echo "PASSED: --help, --version, refused arguments, no display, Qt's options, a folder in EUC-KR"
