# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as the desktop's accessibility bus shows it, for the scripts that listen there."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_game():
    """The running game's application object once it shows a window, else None."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "bolvane" and app.get_child_count() > 0:
            return app
    return None
