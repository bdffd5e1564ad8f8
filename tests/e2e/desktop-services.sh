# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop services for the end-to-end tests, in a D-Bus session of the test's own: an input
# method (ibus with its Hangul engine) and a screen reader's view of the accessibility bus.
# Sourced after the game steps, once the X server runs.
# shellcheck disable=SC2034,SC2154 # check, work and the rest belong to the game steps

bus_pid=""

# The process that owns the name $1 on our bus, or nothing.
bus_name_owner() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '{ print $2 }'
}

# The bus starts these itself, outside our process tree.
stop_session_bus() {
  local name
  for name in ca.desrt.dconf org.freedesktop.portal.IBus org.a11y.Bus; do
    stop_process "$(bus_name_owner "$name")"
  done
  stop_process "$bus_pid"
}

start_session_bus() {
  require_tools dbus-daemon dbus-send
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    fail "no D-Bus session could be started"
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  bus_pid=${bus##*$'\n'}
  at_finish stop_session_bus
}

# ---- ibus with its Hangul engine ------------------------------------------------------------

hangul_engine_answers() { ibus engine hangul >/dev/null 2>&1; }

start_hangul_input_method() {
  check="input method"
  require_tools gsettings ibus ibus-daemon
  start_session_bus
  # The engine reads its mode when it starts: it must start in Hangul, not Latin.
  gsettings set org.freedesktop.ibus.engine.hangul initial-input-mode 'hangul' ||
    fail "gsettings could not set the Hangul engine's first mode"
  # Started before anything asks for ibus, else the bus starts a second daemon of its own.
  ibus-daemon --panel=disable --emoji-extension=disable >"$work/ibus.log" 2>&1 &
  track $!
  # A loaded machine may take long to start the engine; it answers at once when it runs.
  poll 30 hangul_engine_answers || fail "ibus does not take the Hangul engine (see $work/ibus.log)"
  IBUS_ADDRESS=$(ibus address)
  export IBUS_ADDRESS QT_IM_MODULE=ibus
  note "ibus runs the Hangul engine"
}

# ---- a screen reader's view -----------------------------------------------------------------

heard=""
reader_is_ready() { grep -qx ready "$heard"; }

# Starts screen-reader.py, which writes what it hears to $heard.
start_screen_reader() {
  check="screen reader"
  if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    fail "no Python bindings of the accessibility library (./dev test installs them)"
  fi
  start_session_bus
  heard=$work/heard.log
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen-reader.py" "$(scaled 600)" >"$heard" 2>&1 &
  track $!
  poll 30 reader_is_ready || fail "the screen reader does not listen (see $heard)"
  use_accessibility_bus
}

# Qt talks to the accessibility bus as it does for a running screen reader. In a sanitizer
# build the game's allocations are then traced through Qt's own frames, so that the leak
# suppression of Qt's accessibility bridge finds them by name.
use_accessibility_bus() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
}

# ---- Orca, the desktop's own screen reader --------------------------------------------------

orca_log=""
orca_is_ready() { grep -q "ORCA: Startup complete" "$orca_log"; }

# Starts Orca with settings of its own, writing its debug log to $orca_log. The log holds every
# line Orca speaks, so no synthesiser is needed and speech output is off: Orca still makes and
# logs each utterance. Writing to a terminal, Orca logs line by line, so the log is read as it
# grows.
start_orca() {
  check="Orca"
  require_tools orca script
  start_session_bus
  local settings=$work/orca
  mkdir -p "$settings"
  echo '{"general": {"enableSpeech": false}, "profiles": {"default": {"profile":' \
    '["Default", "default"]}}, "pronunciations": {}, "keybindings": {}}' \
    >"$settings/user-settings.conf"
  orca_log=$work/orca.log
  script -qfec "orca -u '$settings' --debug-file=/dev/tty" "$orca_log" </dev/null >/dev/null 2>&1 &
  track $!
  poll 60 orca_is_ready || fail "Orca does not start (see $orca_log)"
  use_accessibility_bus
  note "Orca listens"
}

# True once Orca has said each of the texts in the file $1, one a line, in that order.
orca_said_in_order() {
  /usr/bin/python3 - "$orca_log" "$1" <<'PY'
import re, sys
said = "\n".join(m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'(?:\{.*)?\r?$",
                                                 open(sys.argv[1], errors="replace").read(), re.M))
at = 0
for text in open(sys.argv[2]).read().splitlines():
    at = said.find(text, at)
    if at < 0:
        print(f"Orca has not said: {text}")
        sys.exit(1)
    at += len(text)
PY
}

# Waits up to $1 s for Orca to say the texts in the file $2 in order, and fails naming the first
# it has not said.
expect_orca_said() {
  poll "$1" orca_said_in_order "$2" >/dev/null ||
    fail "$(orca_said_in_order "$2") (see $orca_log)"
}
