#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the game told a screen reader last, from the accessibility bus: the text of its latest
notification.

    last-news.py

Prints the text and ends with status 0; ends with status 1 while the game has told nothing.
"""
import sys

from atspi_game import find_game


def notifications(accessible):
    """The notifications below `accessible`, in the order of the tree: the latest comes last."""
    if accessible.get_role_name() == "notification":
        return [accessible]
    found = []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            found += notifications(child)
    return found


game = find_game()
told = notifications(game) if game is not None else []
if not told:
    sys.exit(1)
print(told[-1].get_name())
