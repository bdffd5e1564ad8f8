#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture is in the repository and is of the game window, client area and all.
#   readme-screenshot.sh <source folder> <width> <height>
set -euo pipefail
cd "$1"
picture=$(sed -n 's/^!\[[^]]*\](\([^)]*\.png\))$/\1/p' README.md | head -1)
[ -n "$picture" ] || { echo "FAILED: the README shows no picture"; exit 1; }
[ -f "$picture" ] || { echo "FAILED: $picture is missing"; exit 1; }
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files --error-unmatch "$picture" >/dev/null 2>&1 ||
    { echo "FAILED: $picture is not kept in the repository"; exit 1; }
fi
size=$(identify -format '%m %wx%h' "$picture") || { echo "FAILED: $picture is no picture"; exit 1; }
[ "$size" = "PNG $2x$3" ] || { echo "FAILED: $picture is $size, not a PNG of $2x$3"; exit 1; }
echo "PASSED: $picture, $size"
