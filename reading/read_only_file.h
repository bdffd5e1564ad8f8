// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <filesystem>

// Opens `file` for reading on `path` as the system's bytes: a QFile named by a QString would
// lose a name that isn't valid UTF-8. Does not wait on a pipe or a device. False with errno set
// when the file can't be opened.
bool OpenReadOnly(QFile& file, const std::filesystem::path& path);
