// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the game's window draws a title bar of its own. Only on Wayland, and there only where
// Qt would otherwise draw its own decorations, which offer maximise whatever the window's fixed
// size: the compositor offers to draw none, and the player has neither turned decorations off
// (QT_WAYLAND_DISABLE_WINDOWDECORATION) nor chosen Qt's decoration (QT_WAYLAND_DECORATION).
// Asks once the application object exists.
bool DrawsOwnTitleBar();
