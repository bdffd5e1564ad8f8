#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and checks the installed tree: the desktop entry and
# the metainfo pass their validators, the entry launches the game from a prefix whose path holds
# a space, a percent sign, a dollar and a double quote, the manual page renders without
# warnings, the program in bin/ finds its data in share/bolvane/ and reads the scores from the
# player's data folder whether or not the player may write the prefix (as root: a prefix of
# another user's, run as that user), the signals of a logout, a kill or Ctrl+C close the game
# with status 0 and, with no new entry, write nothing, the uninstall target removes every
# installed file and nothing else, with the folders it made once they are empty, and a staged
# install (DESTDIR) lists and uninstalls its staged files, not the real ones.
#   install-and-run.sh <build folder> <application id> <version>
set -euo pipefail
umask 022

build=$1
id=$2
version=$3
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"

start_work
chmod 755 "$work" # the unprivileged player must reach the prefix
prefix="$work/my games %u \$HOME \"q\""
shared=$prefix/share/bolvane
manifest=$build/install_manifest.txt
stage_file=$build/install_destdir.txt
folders_file=$build/install_folders.txt
game=""
program_log=$work/game.log

# The test installs too, but the user's own install keeps its manifest for uninstalling.
if [ -e "$manifest" ]; then cp -p "$manifest" "$work/manifest"; fi
if [ -e "$stage_file" ]; then cp -p "$stage_file" "$work/stage-file"; fi
if [ -e "$folders_file" ]; then cp -p "$folders_file" "$work/folders-file"; fi

restore_install_lists() {
  if [ -e "$work/manifest" ]; then mv "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  if [ -e "$work/stage-file" ]; then mv "$work/stage-file" "$stage_file"; else rm -f "$stage_file"; fi
  if [ -e "$work/folders-file" ]; then mv "$work/folders-file" "$folders_file"; else rm -f "$folders_file"; fi
}
at_finish restore_install_lists
at_finish chmod -R u+w "$work" # for its removal

# ---- the installed tree ----------------------------------------------------------------------

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }
cp "$manifest" "$work/installed"
cp "$folders_file" "$work/installed-folders"

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "$entry does not validate"
# Pedantic too: only notes (I:) may remain.
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt"; fail "the metainfo does not validate"; }
if grep -E '^[EWP]: ' "$work/appstream.txt"; then fail "the metainfo has pedantic hints"; fi
grep -qxF "StartupNotify=true" "$entry" || fail "the entry does not ask for startup notification"

{ [ -f "$prefix/bin/bolvane" ] && [ ! -L "$prefix/bin/bolvane" ]; } || fail "bin/bolvane is not the program"
for file in stone.bll click.wav; do
  [ -f "$shared/$file" ] || fail "$shared/$file is missing"
done
grep -qxF "TryExec=$prefix/bin/bolvane" "$entry" || fail "TryExec does not name bin/bolvane"
grep -qxF "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -qF "<release version=\"$version\" date=\"" "$metainfo" || fail "no release $version in the metainfo"
if grep -qF ".example" "$metainfo"; then fail "the metainfo holds a placeholder address"; fi
for wanted in "<project_license>GPL-3.0-or-later</project_license>" "<name>The Bolvane developers</name>" \
  "<control>pointing</control>" "<control>keyboard</control>" "<content_rating type=\"oars-1.1\"/>"; do
  grep -qF "$wanted" "$metainfo" || fail "the metainfo lacks $wanted"
done
sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -q "<description>" ||
  fail "release $version has no description"

# ---- the manual page ----------------------------------------------------------------------

page=$prefix/share/man/man6/bolvane.6
[ -f "$page" ] || fail "no manual page $page"
for locale in C C.UTF-8; do
  env -i PATH=/usr/bin:/bin LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" \
    >"$work/page.txt" 2>"$work/page.err" || fail "man -l $page failed in $locale"
  [ ! -s "$work/page.err" ] || { cat "$work/page.err"; fail "the manual page warns in $locale"; }
done
grep -qF "bolvane $version" "$work/page.txt" || fail "the manual page does not carry version $version"
# The keys are those --help lists, each one in the page.
keys=$(env -i PATH=/usr/bin:/bin "$prefix/bin/bolvane" --help |
  sed -n '/^Keys:/,/^$/{/^  /s/^  \(.*[^ ]\)  .*/\1/p}')
[ "$(wc -l <<<"$keys")" -ge 7 ] || fail "--help lists fewer than seven keys"
while IFS= read -r key; do
  for name in ${key//,/}; do
    grep -qF -- "$name" "$work/page.txt" || fail "the manual page lacks the key $name"
  done
done <<<"$keys"
for section in OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -qx "$section" "$work/page.txt" || fail "the manual page has no section $section"
done
grep -qF XDG_DATA_HOME "$work/page.txt" || fail "the manual page does not name XDG_DATA_HOME"
sed -n '/^EXIT STATUS/,$p' "$work/page.txt" | tr -s ' \n' ' ' | grep -qF "could not be saved" ||
  fail "the manual page's EXIT STATUS does not tell the status of a failed save"

# ---- the desktop entry launches the game ----------------------------------------------------

# The game whose program is $1, as a process id, or nothing.
find_game() {
  local process
  for process in /proc/[0-9]*; do
    if [ "$(readlink "$process/exe" 2>/dev/null)" = "$1" ]; then
      echo "${process#/proc/}"
      return 0
    fi
  done
  return 1
}

# Launches the entry $1 as a desktop does, through GLib, and closes the game it starts from the
# program folder $2.
launch_entry() {
  local launched
  (cd "$work" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" QT_QPA_PLATFORM=offscreen \
    PULSE_SERVER="unix:$work/no-sound-server" gio launch "$1") >>"$work/game.log" 2>&1 || fail "gio launch $1 failed"
  poll 20 find_game "$2/bolvane" >/dev/null || fail "launching $1 started no game in $2"
  launched=$(find_game "$2/bolvane")
  kill -TERM "$launched"
  poll 20 test ! -e "/proc/$launched" || fail "the launched game did not end"
}

# ---- running the installed program -------------------------------------------------------

# SIGTERM, SIGINT and SIGHUP are caught: the signal pipe is ready, and a signal sent from now on
# waits for the event loop.
handlers_in_place() { catches_signals "$game" 15 2 1; }

# A home for user $1 with a private runtime folder, as a login would give it.
make_home() {
  local home=$work/home-$1
  mkdir -p "$home/runtime"
  chmod 700 "$home" "$home/runtime"
  chown -R "$1:$(id -gn "$1")" "$home"
  echo "$home"
}

# Starts the installed game through bin/bolvane, from bin/, with a clean environment whose home
# is $1 and data home $2, as user $3 (ourselves when empty). Returns once its handlers are in
# place and the game has run for a moment.
start_game() {
  local as=()
  if [ -n "${3:-}" ]; then as=(setpriv --reuid="$3" --regid="$(id -gn "$3")" --clear-groups); fi
  (cd "$prefix/bin" && exec "${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$1" \
    XDG_DATA_HOME="$2" XDG_RUNTIME_DIR="$1/runtime" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/bolvane") >>"$work/game.log" 2>&1 &
  game=$!
  track "$game"
  poll 20 handlers_in_place || fail "the game did not start"
  sleep 0.3
}

# Waits for the game to end and sets $status to its exit status.
wait_for_game() {
  poll 20 has_ended "$game" || fail "the game did not end"
  status=0
  wait "$game" || status=$?
  game=""
}

preset=$work/preset.ini
printf '[ScoreName]\nName0=미리 정한 이름\n[Score]\nScore0=7777\n[Kept]\nnote=stays\n' >"$preset"

launch_entry "$entry" "$prefix/bin"
# A prefix with a space only keeps the program as the first word of Exec.
plain="$work/plain prefix"
cmake --install "$build" --prefix "$plain" >"$work/install-plain.log" ||
  { cat "$work/install-plain.log"; fail "cmake --install into $plain"; }
grep -qxF "Exec=\"$plain/bin/bolvane\"" "$plain/share/applications/$id.desktop" ||
  fail "the entry in $plain does not start bin/bolvane"
launch_entry "$plain/share/applications/$id.desktop" "$plain/bin"

# A player who may write the prefix: the scores are the player's own, in the data folder, with
# a packager's table in share/bolvane/ as the starting one until then. Every signal of the three
# closes the game with status 0, and with no new entry to save nothing is written: not into the
# prefix, and no data folder is made.
home=$(make_home "$(id -un)")
cp "$preset" "$shared/Bolvane.ini"
touch "$work/before-the-games"
: >"$work/game.log"
for signal in TERM INT HUP; do
  start_game "$home" "$home/data"
  kill -s "$signal" "$game"
  wait_for_game
  [ "$status" = 0 ] || fail "SIG$signal ended the game with status $status"
done

# Signals at the same instant, as a logout sends them, are one close.
start_game "$home" "$home/data"
kill -s STOP "$game"
kill -s TERM "$game"
kill -s HUP "$game"
kill -s INT "$game"
kill -s CONT "$game"
wait_for_game
[ "$status" = 0 ] || fail "signals at once ended the game with status $status"
written=$(find "$prefix" -newer "$work/before-the-games")
[ -z "$written" ] || fail "the game wrote into its prefix: $written"
[ ! -e "$home/data" ] || fail "a close with nothing to save made $home/data"
[ ! -s "$work/game.log" ] || fail "the game said: $(cat "$work/game.log")"

# Another player: as root, nobody, who owns this prefix and may write it; any other user who
# runs the tests owns the prefix already, which loses its write permission instead. Either way
# the scores are read from that player's data folder: one that can't be read there says so.
if [ "$(id -u)" = 0 ]; then
  player=nobody
  chown -R "$player:$(id -gn "$player")" "$prefix"
else
  player=""
  chmod -R a-w "$prefix"
fi
home=$(make_home "${player:-$(id -un)}")
data=$home/data
own=$data/bolvane/Bolvane.ini

start_game "$home" "$data" "$player"
kill -s TERM "$game"
wait_for_game
[ "$status" = 0 ] || fail "the player's game ended with status $status"
[ ! -e "$data" ] || fail "a close with nothing to save made $data"
cmp -s "$preset" "$shared/Bolvane.ini" || fail "the preset was changed"

mkdir -p "$own" # a folder: not read
if [ -n "$player" ]; then chown -R "$player:$(id -gn "$player")" "$data"; fi
start_game "$home" "$data" "$player"
kill -s HUP "$game"
wait_for_game
[ "$status" = 0 ] || fail "the player's second game ended with status $status"
grep -qF "bolvane: $own was not read (" "$work/game.log" ||
  fail "the game did not read the player's own file: $(cat "$work/game.log")"

# ---- uninstalling ------------------------------------------------------------------------

chmod -R u+w "$prefix"
rm "$shared/Bolvane.ini" # the packager's, not installed
cp "$work/installed" "$manifest"
cp "$work/installed-folders" "$folders_file"
touch "$work/my" # what a split at the spaces would take
cmake --build "$build" --target uninstall >"$work/uninstall.log" ||
  { cat "$work/uninstall.log"; fail "the uninstall target failed"; }
while IFS= read -r file; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$file is still there after uninstalling"
done <"$work/installed"
[ -e "$work/my" ] || fail "uninstalling removed a file it had not installed"
# The install made the whole prefix, so nothing of it is left.
[ ! -e "$prefix" ] || fail "uninstalling left folders behind: $(find "$prefix" | head -5)"

# ---- a staged install ----------------------------------------------------------------------

# Staged for $real, whose files of the same names must outlive the uninstall of the stage.
stage=$work/stage
real=$work/real
mkdir -p "$real/bin" "$real/share/applications" "$real/share/icons/hicolor/16x16/apps"
echo real >"$real/bin/bolvane"
echo real >"$real/share/applications/$id.desktop"
DESTDIR=$stage cmake --install "$build" --prefix "$real" >"$work/stage.log" ||
  { cat "$work/stage.log"; fail "the staged install failed"; }
sed "s|^|$stage|" "$manifest" >"$work/staged"
# The files below their prefix, the same for the install as for the staged one.
below() { awk -v p="$1/" 'index($0, p) == 1 { print substr($0, length(p) + 1); next } { print "outside: " $0 }' "$2"; }
below "$prefix" "$work/installed" | cmp -s - <(below "$real" "$manifest") ||
  fail "the staged manifest does not list what an install does"
grep -qxF "Exec=\"$real/bin/bolvane\"" "$stage$real/share/applications/$id.desktop" ||
  fail "the staged entry does not start the program where it is to be installed"
# The staged program runs where it stands, its data found beside its folder.
env -i PATH=/usr/bin:/bin HOME="$work" "$stage$real/bin/bolvane" --help >"$work/staged-help" ||
  fail "the staged program's --help failed"
grep -qF "Files read from $stage$real/share/bolvane:" "$work/staged-help" ||
  fail "the staged program does not find its data in the stage"
cmake --build "$build" --target uninstall >"$work/unstage.log" ||
  { cat "$work/unstage.log"; fail "the uninstall after the staged install failed"; }
while IFS= read -r file; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$file is still there after uninstalling the stage"
done <"$work/staged"
for file in "$real/bin/bolvane" "$real/share/applications/$id.desktop"; do
  [ "$(cat "$file")" = real ] || fail "uninstalling the stage removed or changed $file"
done
[ -d "$real/share/icons/hicolor/16x16/apps" ] || fail "uninstalling the stage removed a real folder"
# The staged folders that held only the game's files are gone; those holding others' stay.
[ ! -e "$stage$real/share/icons" ] || fail "uninstalling the stage left its icon folders behind"

echo "PASSED: every check, as $(id -un) and as ${player:-a player without write access}, staged too"
