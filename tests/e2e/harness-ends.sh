#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The harness of the shell tests, run in throwaway scripts that start an X server and then
# pass, fail, run out of a wait or are killed outright: one that passes leaves neither its work
# folder nor its X server behind; one that fails keeps the folder with a look at the screen,
# says where it is, and ends its X server all the same; with BOLVANE_E2E_KEEP=1 one that passes
# keeps the folder too; a wait that runs out says what it waited for and how long, stretched by
# the time scale; one killed outright takes its X server with it.
#   harness-ends.sh
set -euo pipefail

# shellcheck source=../support/shell-steps.sh
source "$(dirname "$0")/../support/shell-steps.sh"
start_work
throwaway=$work/throwaway.sh
seen=$work/seen # the throwaway's work folder and X server
mkdir "$work/tmp"

cat >"$throwaway" <<EOF
#!/usr/bin/env bash
set -euo pipefail
source "$(cd "$(dirname "$0")/../support" && pwd)/shell-steps.sh"
start_work
start_display throwaway 320x240
echo "\$work \$xvfb_pid" >"$seen"
never() { false; }
eval "\$1"
EOF
chmod +x "$throwaway"

# Runs the throwaway with the ending $1 and the environment "${@:2}"; sets status, output (its
# stderr and stdout), its work folder and its X server's process id.
status="" output="" their_work="" their_server=""
run_throwaway() {
  rm -f "$seen"
  status=0
  output=$(env TMPDIR="$work/tmp" "${@:2}" "$throwaway" "$1" 2>&1) || status=$?
  read -r their_work their_server <"$seen" || fail "the throwaway did not start ($output)"
}

server_is_gone() { has_ended "$their_server"; }

# $1: the ending | the environment | the status | whether the folder stays | a line of the
# output, or nothing.
cases=(
  "exit 0||0|no|"
  "fail broken||1|yes|logs and screenshots kept in "
  "exit 0|BOLVANE_E2E_KEEP=1|0|yes|logs and screenshots kept in "
  "poll 1 never the light|BOLVANE_TEST_TIME_SCALE=2|1|yes|waited 2 s for: never the light"
)
for case in "${cases[@]}"; do
  IFS='|' read -r ending environment expected_status stays line <<<"$case"
  check=$ending${environment:+ with $environment}
  # shellcheck disable=SC2086 # one assignment a word
  run_throwaway "$ending" $environment
  [ "$status" = "$expected_status" ] || fail "ended with status $status, not $expected_status ($output)"
  poll 5 server_is_gone || fail "its X server is left running"
  if [ "$stays" = yes ]; then
    [ -d "$their_work" ] || fail "its work folder went"
  else
    [ ! -e "$their_work" ] || fail "its work folder stays"
  fi
  [ -z "$line" ] || grep -qF -- "$line" <<<"$output" || fail "its output does not say \"$line\": $output"
  if [ "$expected_status" != 0 ]; then
    [ -s "$their_work/at-failure-0.png" ] || fail "no look at its screen was kept"
  fi
  rm -rf "$their_work"
  echo "$check: as it should"
done

check="killed outright"
rm -f "$seen"
env TMPDIR="$work/tmp" "$throwaway" "while :; do sleep 0.1; done" >/dev/null 2>&1 &
killed=$!
track "$killed"
poll 20 test -s "$seen" || fail "the throwaway did not start"
read -r their_work their_server <"$seen"
kill -KILL "$killed"
{ wait "$killed"; } 2>/dev/null || true
poll 5 server_is_gone || fail "its X server is left running"
echo "$check: its X server went with it"

echo "PASSED: every check"
