#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of the running program from the accessibility bus alone, as a player who
cannot see the screen would with a screen reader: reads the board's cells (their looks and the
sizes of their groups), moves with the arrow keys until the focused cell is the stone it wants,
removes its group with Space, and checks each announcement it hears against the removal it
made; at the name prompt it types NAME. Never looks at a pixel. Like a screen reader, it is
listening before the game starts: it prints "listening" once it is.

    play-by-ear.py E2E_PROBE NAME

E2E_PROBE plans the arrow keys to the largest group by the game's own rule. Prints one line a
removal and, at the end, "score S" with the score it heard; exits 1 at the first surprise.
"""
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

probe, player_name = sys.argv[1], sys.argv[2]
focused = []  # (name, description, index in parent or -1) of each focus heard, in order
told = []  # each new description of the board heard, in order, with len(focused) then


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr, flush=True)
    sys.exit(1)


def on_focus(event):
    if event.detail1 != 1:
        return
    source = event.source
    focused.append((source.get_name(), source.get_description(), source.get_role_name(),
                    source.get_index_in_parent()))


def on_description(event):
    if event.source.get_role() == Atspi.Role.TABLE:
        told.append((event.source.get_description(), len(focused)))


def wait_for(condition, seconds, what):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail(f"waited {seconds} s for {what() if callable(what) else what}")
        context.iteration(False)
        time.sleep(0.01)


def find(accessible, role):
    if accessible.get_role() == role:
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        found = find(child, role) if child is not None else None
        if found is not None:
            return found
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def read_board(table):
    """The board as the probe reads it: a token a cell, its colour from its look."""
    rows = []
    sizes = {}
    for row in range(ROWS):
        tokens = []
        for col in range(COLUMNS):
            cell = table.get_child_at_index(row * COLUMNS + col)
            name = cell.get_name()
            if name == EMPTY:
                tokens.append("-:--")
                continue
            if name not in LOOKS:
                fail(f"cell ({col}, {row}) is named {name!r}, no look of the game")
            match = re.fullmatch(r"이어진 돌 (\d+)개", cell.get_description())
            if not match:
                fail(f"cell ({col}, {row}) tells no group size: {cell.get_description()!r}")
            sizes[(col, row)] = int(match.group(1))
            tokens.append(f"{LOOKS.index(name)}:00")
        rows.append(" ".join(tokens))
    return "\n".join(rows) + "\n", sizes


listeners = [Atspi.EventListener.new(on_focus), Atspi.EventListener.new(on_description)]
listeners[0].register("object:state-changed:focused")
listeners[1].register("object:property-change:accessible-description")
# Names of cells change as stones go; a reader that hears of it reads them anew.
listeners.append(Atspi.EventListener.new(lambda event: None))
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
table = find(frame, Atspi.Role.TABLE)
if table is None:
    fail("no table in the game's frame")
if (table.get_n_rows(), table.get_n_columns()) != (ROWS, COLUMNS):
    fail(f"the board is {table.get_n_rows()} x {table.get_n_columns()}, not {ROWS} x {COLUMNS}")

position = (0, ROWS - 1)  # where the keyboard position starts
score = 0
takeover = ["Down"]  # no move from the bottom left, but the keyboard takes over from the mouse
ended = None
while ended is None:
    board, sizes = read_board(table)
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
    if takeover + arrows:
        keys(*(takeover + arrows))
    takeover = []
    if arrows:
        wait_for(lambda: len(focused) > heard_before and focused[-1][3] == target, 5,
                 lambda: f"the focus on cell ({col}, {row}) after {' '.join(arrows)} from "
                 f"{position} (heard {[(i % COLUMNS, i // COLUMNS) for *_, i in focused[heard_before:]]})")
        name, description, _, _ = focused[-1]
        if (name, description) != (LOOKS[int(board.split()[target][0])], f"이어진 돌 {size}개"):
            fail(f"heard {name!r} {description!r} on cell ({col}, {row})")
    # A few ticks for the group at the keyboard position to be marked, as a player lets pass.
    marked_by = time.monotonic() + 0.3
    wait_for(lambda: time.monotonic() > marked_by, 1, "the group to be marked")
    told_before = len(told)
    keys("space")
    wait_for(lambda: len(told) > told_before, 10, "the removal told")
    news, focus_heard_before = told[-1]
    removal = re.match(r"돌 (\d+)개를 없애 (\d+)점\.", news)
    if not removal or int(removal.group(1)) != size or int(removal.group(2)) != size * size:
        fail(f"removed {size} stones and heard {news!r}")
    score += size * size
    print(f"removed {size} at ({col}, {row}): heard {news}", flush=True)
    ending = re.search(r"게임 끝, 점수 (\d+)\.", news)
    if ending:
        ended = int(ending.group(1))
    if ended is None:
        # The focused cell is told again after the news, once the keyboard position has moved
        # off any emptied cell; the cells' own changes may come in between.
        wait_for(lambda: len(focused) > focus_heard_before, 5, "the focus told after the removal")
        _, _, role, index = focused[focus_heard_before]
        if role != "table cell" or index < 0:
            fail(f"after the removal the focus went to a {role!r}, not a cell of the board")
        position = (index % COLUMNS, index // COLUMNS)

if "판을 다 비웠습니다" in news:
    score += 1000
if ended != score:
    fail(f"heard the final score {ended}, the removals make {score}")

wait_for(lambda: focused and focused[-1][0] == PROMPT and focused[-1][2] == "text", 10,
         "the name prompt's edit box to take the focus")
told_before = len(told)
subprocess.run(["xdotool", "type", "--delay", "30", player_name], check=True)
keys("Return")
wait_for(lambda: len(told) > told_before, 5, "the score table told")
if f"1위 \u2068{player_name}\u2069 {score}점" not in told[-1][0]:
    fail(f"the score table heard is {told[-1][0]!r}")
# The table is drawn anew at every tick, and told only once.
told_before = len(told)
ticks_by = time.monotonic() + 1
wait_for(lambda: time.monotonic() > ticks_by, 2, "a second of ticks")
if len(told) != told_before:
    fail(f"the board told again: {told[told_before:]!r}")
print(f"score {score}", flush=True)
