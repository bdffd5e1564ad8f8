#pragma once

#include <QString>

// The folder of the running executable, links resolved, with a trailing separator: where the
// game's files are. Known before the application object exists, so --help can tell it.
QString ProgramFolder();
