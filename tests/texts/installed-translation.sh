#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A translation made by lrelease and put in a copy's translations/ folder: the real program takes
# it up for a player whose language it is, in its window's title and in what it answers on the
# terminal, and keeps its own texts for any other player.
#   installed-translation.sh <program> <lrelease>
set -euo pipefail
umask 022

program=$1
lrelease=$2
# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"
require_tools xdotool

start_work
program_log=$work/out

game=$work/game
copy_program_folder "$program" "$game"
mkdir "$game/translations" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/en.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TWindowTexts</name>
    <message>
        <source>Bolvane - 97년 12월. Orimdal!</source>
        <translation>Bolvane - December 97. Orimdal!</translation>
    </message>
</context>
<context>
    <name>TMessageTexts</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>No use for &apos;%1&apos;</translation>
    </message>
</context>
</TS>
TS
"$lrelease" -silent "$work/en.ts" -qm "$game/translations/bolvane_en.qm" ||
  fail "lrelease did not make the translation"

# Runs the copy in place of the calling shell, for a player whose locale is $1, with the further
# arguments "$@".
run() {
  local locale=$1
  shift
  exec env -i PATH=/usr/bin:/bin LANG="$locale" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
    PULSE_SERVER="unix:$work/no-sound-server" ${display:+DISPLAY="$display"} "$game/bolvane" "$@"
}

# The answer to an argument it has no use for, on the terminal.
refusal() {
  local status=0
  (run "$1" stray) 2>"$work/err" >/dev/null || status=$?
  [ "$status" = 2 ] || fail "LANG=$1: a stray argument ended with status $status, not 2"
  cat "$work/err"
}

# The title of the window the copy shows for a player whose locale is $1.
title() {
  run "$1" -platform xcb >"$work/out" 2>&1 &
  local game_pid=$! window=""
  track "$game_pid"
  poll 20 eval 'window=$(first_window --onlyvisible --pid "$game_pid"); [ -n "$window" ]' ||
    fail "LANG=$1: no window appeared"
  xdotool getwindowname "$window"
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "LANG=$1: the game did not end cleanly"
}

use_display screen 800x600

english=$(refusal en_GB.UTF-8)
[ "$english" = "bolvane: No use for 'stray' (see 'bolvane --help')" ] ||
  fail "in English the refusal reads '$english'"
own=$(refusal ko_KR.UTF-8)
[ "$own" = "bolvane: Unexpected argument 'stray' (see 'bolvane --help')" ] ||
  fail "with no translation for the player the refusal reads '$own'"

english=$(title en_GB.UTF-8)
[ "$english" = "Bolvane - December 97. Orimdal!" ] || fail "in English the title reads '$english'"
own=$(title ko_KR.UTF-8)
[ "$own" = "Bolvane - 97년 12월. Orimdal!" ] ||
  fail "with no translation for the player the title reads '$own'"

echo "PASSED: the installed translation in the title and on the terminal, and none for others"
