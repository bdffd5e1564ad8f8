// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "score_entries.h"
#include "tests/support/file_bytes.h"
#include "tests/support/score_file_io.h"
#include "tests/support/temp_folder.h"

inline TEntries Load(const std::filesystem::path& file) { return EntriesOf(LoadTable(file)); }
