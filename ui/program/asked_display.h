// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the program was asked to show its window on, as Qt reads it, for the line that says no
// display could be opened: the platform named by -platform or else QT_QPA_PLATFORM, and the
// display of each platform named (-display or else DISPLAY for xcb, WAYLAND_DISPLAY for
// Wayland). With no platform named, Qt tries both, so both displays are told.
std::string AskedDisplay(const std::vector<std::string>& arguments);
