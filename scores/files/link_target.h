// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The path that `file` finally names once every symbolic link on it is followed; the file there
// need not exist. `file` itself when it is no link. A loop of links gives up after 40 hops and
// returns a path that still is a link.
std::filesystem::path LinkTarget(std::filesystem::path file);
