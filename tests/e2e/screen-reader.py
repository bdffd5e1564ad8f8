#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for a screen reader: what the desktop's accessibility bus tells about the game.

    screen-reader.py SECONDS

Prints "ready" once it listens, then, as soon as a window of the game shows up, every object
below it as "object ROLE | NAME | DESCRIPTION", and after that every change of an object's name
as "name ROLE | NAME", until SECONDS have passed.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_game import find_game  # noqa: E402


def describe(accessible):
    return f"{accessible.get_role_name()} | {accessible.get_name()}"


def print_tree(accessible):
    print(f"object {describe(accessible)} | {accessible.get_description()}", flush=True)
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            print_tree(child)


shown = False


def look_for_game():
    global shown
    game = find_game()
    if game is None:
        return True
    print_tree(game)
    shown = True
    return False


def on_name_change(event):
    if shown:
        print(f"name {describe(event.source)}", flush=True)


listener = Atspi.EventListener.new(on_name_change)
listener.register("object:property-change:accessible-name")
GLib.timeout_add(100, look_for_game)
GLib.timeout_add_seconds(int(sys.argv[1]), Atspi.event_quit)
print("ready", flush=True)
Atspi.event_main()
