// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ui/program/program_folder.h"

// What --help prints: the game, its options and keys, the files it reads from its folders and
// where the score file is kept for the player running it, and why.
QString UsageText(const TGameFolders& folders);
