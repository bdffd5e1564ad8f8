#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of the running program from the accessibility bus alone, as a player who
cannot see the screen would with a screen reader: reads the board's cells (their looks and the
sizes of their groups), points the mouse at a stone and hears the focus follow, moves with the
arrow keys until the focused cell is the stone it wants,
removes its group with Space, and checks the news it hears of each removal against the removal
it made; at the name prompt it types NAME. Never looks at a pixel. Like a screen reader, it is
listening before the game starts: it prints "listening" once it is.

    play-by-ear.py E2E_PROBE NAME [ORCA_LOG]

E2E_PROBE plans the arrow keys to the largest group by the game's own rule. Prints one line a
removal ("removed N at (C, R): heard NEWS"), "prompt: NEWS" with what the name prompt tells,
"table: NEWS" and, at the end, "score S" with the score it heard; exits 1 at the first surprise.
With ORCA_LOG, the debug log of a running Orca, it waits to hear each piece of news and the name
prompt there before it goes on, as a player does who hears the game through Orca.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_game import find_game  # noqa: E402

LOOKS = ["빨간 동그라미", "파란 네모", "노란 마름모", "초록 세모", "하늘색 육각형", "보라 별", "흰 십자"]
EMPTY = "빈 칸"
COLUMNS, ROWS = 15, 10
PROMPT = "고득점입니다. 이름을 입력하세요"
NEW_GAME = "새 게임입니다."
# A sanitizer build runs slower: every wait stretches by the factor the test run gives.
TIME_SCALE = int(os.environ.get("BOLVANE_TEST_TIME_SCALE", "1"))

probe, player_name = sys.argv[1], sys.argv[2]
orca_log = sys.argv[3] if len(sys.argv) > 3 else None
orca_said = []  # what Orca said, line by line
orca_read = 0  # how far its log is read
focused = []  # (name, description, role, index in parent or -1) of each focus heard, in order
told = []  # each piece of news heard, in order, with len(focused) and len(renamed) then
renamed = []  # the index of each cell whose name was told changed, in order


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr, flush=True)
    sys.exit(1)


def on_focus(event):
    if event.detail1 != 1:
        return
    source = event.source
    focused.append((source.get_name(), source.get_description(), source.get_role_name(),
                    source.get_index_in_parent()))


def on_news(event):
    if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        told.append((event.source.get_name(), len(focused), len(renamed)))


def on_name(event):
    if event.source.get_role() == Atspi.Role.TABLE_CELL:
        renamed.append(event.source.get_index_in_parent())


def wait_for(condition, seconds, what):
    context = GLib.MainContext.default()
    seconds *= TIME_SCALE
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail(f"waited {seconds} s for {what() if callable(what) else what}")
        context.iteration(False)
        time.sleep(0.01)


def find(accessible, role, name=None):
    if accessible.get_role() == role and name in (None, accessible.get_name()):
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def cell_name(look, size):
    return f"{look}, 이어진 돌 {size}개"


def cell_place(col, row):
    return f"{row + 1}행 {col + 1}열"


def orca_has_said(text):
    """Orca has said `text` since what it said that was waited for last."""
    global orca_read
    with open(orca_log, "rb") as log:
        log.seek(orca_read)
        new = log.read()
    complete = new[:new.rfind(b"\n") + 1]
    orca_read += len(complete)
    orca_said.extend(m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'",
                                                       complete.decode(errors="replace")))
    for i, said in enumerate(orca_said):
        if text in said:
            orca_said[:i + 1] = [said[said.index(text) + len(text):]]
            return True
    return False


def wait_for_orca(text):
    if orca_log:
        wait_for(lambda: orca_has_said(text), 60, f"Orca to say {text!r}")


def prompted(since):
    """The name prompt's edit box took the focus after the first `since` focus events."""
    return any(name == PROMPT and role == "text" for name, _, role, _ in focused[since:])


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def read_board(table):
    """The board as a board text (a letter a cell, its colour from its look), the group sizes by
    position and the cells' names."""
    rows = []
    sizes = {}
    names = []
    for row in range(ROWS):
        tokens = []
        for col in range(COLUMNS):
            cell = table.get_child_at_index(row * COLUMNS + col)
            name = cell.get_name()
            names.append(name)
            if cell.get_description() != cell_place(col, row):
                fail(f"cell ({col}, {row}) tells the place {cell.get_description()!r}")
            if name == EMPTY:
                tokens.append(".")
                continue
            match = re.fullmatch(r"(.+), 이어진 돌 (\d+)개", name)
            if not match or match.group(1) not in LOOKS:
                fail(f"cell ({col}, {row}) is named {name!r}, no look and group of the game")
            sizes[(col, row)] = int(match.group(2))
            tokens.append(chr(ord("A") + LOOKS.index(match.group(1))))
        rows.append("".join(tokens))
    return "\n".join(rows) + "\n", sizes, names


def check_told_once(names_before, names, renamed_told, focus_told, focus_expected):
    """After a removal: the cells whose names changed, and no other, said so once each; the
    focus was told `focus_expected` times."""
    changed = [i for i in range(COLUMNS * ROWS) if names_before[i] != names[i]]
    if sorted(renamed_told) != changed:
        fail(f"{len(changed)} cells changed their names and {len(renamed_told)} told so "
             f"({len(set(renamed_told) - set(changed))} of them unchanged)")
    if len(focus_told) != focus_expected:
        fail(f"after the removal the focus was told {len(focus_told)} times, not {focus_expected}")


listeners = [Atspi.EventListener.new(on_focus), Atspi.EventListener.new(on_news)]
listeners[0].register("object:state-changed:focused")
listeners[1].register("object:state-changed:showing")
# Names of cells change as stones go; a reader that hears of it reads them anew.
listeners.append(Atspi.EventListener.new(on_name))
listeners[2].register("object:property-change:accessible-name")
# A program learns at its start which events are listened for, and may miss a listener that
# comes later; so the game is started only once this line is out.
print("listening", flush=True)

game = None


def game_shows():
    global game
    game = find_game()
    return game is not None


wait_for(game_shows, 30, "the game on the accessibility bus")
frame = find(game, Atspi.Role.FRAME)
if frame is None or not frame.get_name().startswith("Bolvane"):
    fail("no frame named by the window's caption")
table = find(frame, Atspi.Role.PANEL, "게임판")
if table is None:
    fail("no board in the game's frame")
if (table.get_n_rows(), table.get_n_columns()) != (ROWS, COLUMNS):
    fail(f"the board is {table.get_n_rows()} x {table.get_n_columns()}, not {ROWS} x {COLUMNS}")
# A player who hears the game through Orca plays once it has told the window; on a slow machine
# input sent before then is heard in a jumble.
wait_for_orca(frame.get_name())
# Before the first move the game tells how to play.
wait_for(lambda: told, 20, "the news of the first deal")
if not told[0][0].startswith(NEW_GAME):
    fail(f"the first news heard is {told[0][0]!r}, not the news of the first deal")
print(f"news: {told[0][0]}", flush=True)
wait_for_orca(told[0][0])

# The mouse marks a stone: the focused cell follows the mark. The pointer then rests there, and
# the keys go on from that stone.
start = (7, 4)
extents = table.get_child_at_index(start[1] * COLUMNS + start[0]).get_extents(Atspi.CoordType.SCREEN)
subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                str(extents.y + extents.height // 2)], check=True)
wait_for(lambda: focused and focused[-1][3] == start[1] * COLUMNS + start[0], 20,
         f"the focus on the cell {start} that the mouse marks")
position = start
score = 0
ended = None
last_removal = None  # names before it, renames told for it, focus events after it, expected
while ended is None:
    board, sizes, names = read_board(table)
    if last_removal is not None:
        names_before, renamed_told, focus_from, focus_expected = last_removal
        check_told_once(names_before, names, renamed_told, focused[focus_from:], focus_expected)
    plan = subprocess.run([probe, "keys", str(position[0]), str(position[1])], input=board,
                          capture_output=True, text=True, check=True).stdout.splitlines()
    if plan == ["none"]:
        fail("no move is left but no end of the game was heard")
    arrows = plan[0].split()
    col, row, size, *_ = (int(v) for v in plan[1].split())
    if sizes[(col, row)] != size:
        fail(f"the cell ({col}, {row}) tells a group of {sizes[(col, row)]}, the board one of {size}")
    target = row * COLUMNS + col
    heard_before = len(focused)
    if arrows:
        keys(*arrows)
    if arrows:
        wait_for(lambda: len(focused) > heard_before and focused[-1][3] == target, 20,
                 lambda: f"the focus on cell ({col}, {row}) after {' '.join(arrows)} from "
                 f"{position} (heard {[(i % COLUMNS, i // COLUMNS) for *_, i in focused[heard_before:]]})")
        name, description, _, _ = focused[-1]
        look = LOOKS[ord(board.splitlines()[row][col]) - ord("A")]
        if (name, description) != (cell_name(look, size), cell_place(col, row)):
            fail(f"heard {name!r} {description!r} on cell ({col}, {row})")
    # A few ticks for the group at the keyboard position to be marked, as a player lets pass.
    marked_by = time.monotonic() + 0.3
    wait_for(lambda: time.monotonic() > marked_by, 1, "the group to be marked")
    told_before = len(told)
    focus_before = len(focused)
    renamed_before = len(renamed)
    keys("space")
    wait_for(lambda: len(told) > told_before or prompted(focus_before), 30, "the removal told")
    via_prompt = len(told) == told_before
    if via_prompt:
        news = focused[-1][1]
        print(f"prompt: {news}", flush=True)
        wait_for_orca(PROMPT)
    else:
        news, focus_heard_before, renamed_by = told[told_before]
    removal = re.match(r"돌 (\d+)개를 없애 (\d+)점\. 점수 (\d+)\.", news)
    score += size * size
    if not removal or [int(v) for v in removal.groups()] != [size, size * size, score]:
        fail(f"removed {size} stones for a score of {score} and heard {news!r}")
    print(f"removed {size} at ({col}, {row}): heard {news}", flush=True)
    wait_for_orca(news)
    ending = re.search(r"게임 끝, 점수 (\d+)\.", news)
    if ending:
        ended = int(ending.group(1))
        continue
    # The news names the focused cell when it is the same; else its focus is told after it.
    same = re.search(r"(\d+)행 (\d+)열\.$", news)
    last_removal = (names, renamed[renamed_before:renamed_by], focus_heard_before, 0 if same else 1)
    if same:
        position = (int(same.group(2)) - 1, int(same.group(1)) - 1)
        continue
    wait_for(lambda: len(focused) > focus_heard_before, 20, "the focus told after the removal")
    _, _, role, index = focused[focus_heard_before]
    if role != "table cell" or index < 0:
        fail(f"after the removal the focus went to a {role!r}, not a cell of the board")
    position = (index % COLUMNS, index // COLUMNS)

if "판을 다 비웠습니다" in news:
    score += 1000
if ended != score:
    fail(f"heard the final score {ended}, the removals make {score}")

if not prompted(0):
    fail("no name prompt took the focus at the end of the game")


told_before = len(told)
subprocess.run(["xdotool", "type", "--delay", "30", player_name], check=True)
keys("Return")
wait_for(lambda: len(told) > told_before, 30, "the score table told")
print(f"table: {told[-1][0]}", flush=True)
if f"1위 \u2068{player_name}\u2069 {score}점" not in told[-1][0]:
    fail(f"the score table heard is {told[-1][0]!r}")
# The table is drawn anew at every tick, and told only once.
told_before = len(told)
ticks_by = time.monotonic() + 1
wait_for(lambda: time.monotonic() > ticks_by, 2, "a second of ticks")
if len(told) != told_before:
    fail(f"the board told again: {told[told_before:]!r}")

deals = [news for news, *_ in told if news.startswith(NEW_GAME)]
if len(deals) != 1:
    fail(f"the first deal was told {len(deals)} times in the game, not once")

# A new game from the 시작 button: no cell is told focused while the button has the focus.
keys("Tab")
wait_for(lambda: focused[-1][:3] == ("시작", focused[-1][1], "push button"), 20,
         "the focus on the 시작 button after Tab")
focus_before = len(focused)
told_before = len(told)
keys("space")
wait_for(lambda: len(told) > told_before, 30, "the new game told")
if not told[-1][0].startswith(NEW_GAME):
    fail(f"the new game heard is {told[-1][0]!r}")
print(f"news: {told[-1][0]}", flush=True)
# Orca drops news still queued when the focus moves on.
wait_for_orca(told[-1][0])
keys("shift+Tab")
wait_for(lambda: any(role == "table cell" for _, _, role, _ in focused[focus_before:]), 20,
         "the focus on a cell after Shift+Tab")
# The board itself takes the focus first; any cell told before was told under the button.
roles = [role for _, _, role, _ in focused[focus_before:]]
if roles.index("table cell") < roles.index("panel") if "panel" in roles else True:
    fail(f"a cell was told focused while the 시작 button had the focus: {roles}")
print(f"score {score}", flush=True)
