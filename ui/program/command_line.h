// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "ui/program/program_folder.h"

// Answers --help and --version and refuses anything else that is not one of Qt's own options,
// all before a display is needed. Returns the exit status when the program is to end here,
// nothing when the game is to start (Qt then takes its options from the same arguments).
std::optional<int> AnswerCommandLine(int argc, char** argv, const TGameFolders& folders);
