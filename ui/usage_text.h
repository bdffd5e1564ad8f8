#pragma once

#include <QString>

// What --help prints: the game, its options and keys, the files it reads from `appDir` and
// where the score file is kept for the player running it, and why.
QString UsageText(const QString& appDir);
