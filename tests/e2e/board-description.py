#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is told now as the description of the game's board, from the
accessibility bus.

    board-description.py

Prints the description and ends with status 0; ends with status 1 while the game shows no board.
"""
import sys

from atspi_game import find_game


def find_board(accessible):
    """The board: the one table below `accessible`, else None."""
    if accessible.get_role_name() == "table":
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        found = find_board(child) if child is not None else None
        if found is not None:
            return found
    return None


game = find_game()
board = find_board(game) if game is not None else None
if board is None:
    sys.exit(1)
print(board.get_description())
