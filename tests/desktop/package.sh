#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, as ./dev package builds it: lintian finds nothing to warn about in the
# source package or the binary one, the source package unpacks to the committed tree, the
# binary one holds
# what a player needs and nothing else, a second build in another folder gives the same bytes,
# and the program unpacked from it (dpkg-deb -x) starts under Xvfb, finds its data at its place
# beside the program, ends the launcher's startup notification (as its desktop entry promises)
# and names the data folder of the home it was given as its scores' place, where a close with no
# new entry writes nothing.
#   package.sh <source tree> <version> <application id>
set -euo pipefail
umask 022

source_tree=$1
version=$2
id=$3
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"
require_tools dpkg-buildpackage dh lintian dpkg-deb xdotool xev

start_work
program_log=$work/game.log

deb_name=bolvane_${version}-1_$(dpkg --print-architecture).deb

# ---- the build and lintian ----------------------------------------------------------------

started=$SECONDS
"$source_tree/tools/build-package" "$work/first" >"$work/first.log" 2>&1 ||
  { tail -40 "$work/first.log"; fail "the package did not build, or lintian complained"; }
echo "the package built in $((SECONDS - started)) s"
deb=$work/first/$deb_name
[ -f "$deb" ] || fail "no $deb_name was built"
if grep -E '^[EW]: ' "$work/first/lintian.txt"; then fail "lintian reports errors or warnings"; fi

"$source_tree/tools/build-package" "$work/second/elsewhere" >"$work/second.log" 2>&1 ||
  { tail -40 "$work/second.log"; fail "the second build failed"; }
cmp "$deb" "$work/second/elsewhere/$deb_name" || fail "two builds in two folders differ"

# ---- the source package ---------------------------------------------------------------------

dsc=$work/first/bolvane_${version}-1.dsc
[ -f "$dsc" ] || fail "no source package was built"
dpkg-source --no-check -x "$dsc" "$work/unpacked-source" >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log"; fail "the source package does not unpack"; }
(cd "$work/unpacked-source" && find . -type f ! -path './.pc/*' | sed 's|^\./||' | sort) >"$work/source-files"
git -C "$source_tree" ls-tree -r --name-only HEAD | sort | diff - "$work/source-files" >&2 ||
  fail "the source package does not hold the committed tree (< missing, > not committed)"

# ---- what it holds --------------------------------------------------------------------------

expected=(
  ./usr/games/bolvane
  "./usr/share/applications/$id.desktop"
  ./usr/share/doc/bolvane/changelog.Debian.gz
  ./usr/share/doc/bolvane/copyright
  ./usr/share/games/bolvane/click.wav
  ./usr/share/games/bolvane/stone.bll
  ./usr/share/lintian/overrides/bolvane
  ./usr/share/man/man6/bolvane.6.gz
  "./usr/share/metainfo/$id.metainfo.xml"
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort | diff - "$work/files" >&2 ||
  fail "the package does not hold the files expected (< missing, > not expected)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "the package is not in the section games"
for font in fonts-baekmuk fonts-nanum; do
  grep -qw "$font" <<<"$(field Depends)" || fail "the package does not depend on $font"
done

# ---- the unpacked program ---------------------------------------------------------------------

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/games/bolvane
data=$unpacked/usr/share/games/bolvane
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
own=$home/.local/share/bolvane/Bolvane.ini

env -i PATH=/usr/bin:/bin HOME="$home" "$program" --help >"$work/help" ||
  fail "--help of the unpacked program failed"
for wanted in "Files read from $data:" "The score file is $own," "since the program is installed"; do
  grep -qF -- "$wanted" "$work/help" || fail "--help of the unpacked program does not say '$wanted'"
done

start_display unpacked 800x600
# The messages a launcher's startup notification gets are sent to the root window.
DISPLAY=$display xev -root -event property >"$work/xev.log" 2>&1 &
track $!
xev_is_watching() {
  DISPLAY=$display xprop -root -f _BOLVANE_TEST 8s -set _BOLVANE_TEST ready
  grep -q PropertyNotify "$work/xev.log"
}
poll 5 xev_is_watching || fail "xev does not watch the root window"
touch "$work/before-the-game"
(cd "$work" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" DISPLAY="$display" \
  XDG_RUNTIME_DIR="$home/runtime" PULSE_SERVER="unix:$work/no-sound-server" \
  DESKTOP_STARTUP_ID="bolvane-test_TIME0" "$program") >"$program_log" 2>&1 &
game=$!
track "$game"
window_is_up() { DISPLAY=$display xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; }
poll 20 window_is_up || fail "the unpacked program showed no window"
poll 5 grep -q _NET_STARTUP_INFO_BEGIN "$work/xev.log" ||
  fail "the program did not end the startup notification"
poll 5 catches_signals "$game" 15 || fail "the unpacked program does not catch SIGTERM"
ends_cleanly_on_term "$game" "$program_log" "the unpacked program"
[ ! -e "$own" ] || fail "a close with nothing to save wrote $own"
written=$(find "$unpacked" -newer "$work/before-the-game")
[ -z "$written" ] || fail "the game wrote into the unpacked tree: $written"

echo "PASSED: $deb_name built twice alike, lintian clean, its files, the unpacked program"
