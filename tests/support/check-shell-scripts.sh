#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shell script of the project passes shellcheck at warning level, with the steps it sources
# followed from its own folder, as the scripts' source directives name them.
#   check-shell-scripts.sh <source folder>
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null || { echo "FAILED: no shellcheck (./dev test installs it)" >&2; exit 1; }
mapfile -t scripts < <(grep -rlE -e '^#!/usr/bin/env bash' -e '^#!/bin/(ba)?sh' \
  -e '^# shellcheck shell=bash' .ci bench dev tests tools | sort)
[ "${#scripts[@]}" -gt 0 ] || { echo "FAILED: no shell script found under $1" >&2; exit 1; }
status=0
for script in "${scripts[@]}"; do
  (cd "$(dirname "$script")" && shellcheck -x -S warning "$(basename "$script")") || status=1
done
[ "$status" = 0 ] && echo "PASSED: ${#scripts[@]} shell scripts"
exit "$status"
