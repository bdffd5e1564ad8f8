// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of saving share: failures, leftovers and the rights of a player.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "score_entries.h"
#include "scores/files/write_error.h"

inline constexpr uid_t Nobody = 65534;

inline const TEntries Table = {{"a", 900}, {"b", 800}, {"c", 700}, {"d", 600}, {"e", 500},
                               {"f", 400}, {"g", 300}, {"h", 200}, {"i", 100}, {"j", 0}};

inline void ExpectSaveFails(const std::function<void()>& save, const std::filesystem::path& file) {
  try {
    save();
    ADD_FAILURE() << "saving to " << file << " succeeded";
  } catch (const TWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
  }
}

// The hidden temporary files that saves of Bolvane.ini make beside it.
inline std::vector<std::filesystem::path> TempFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".Bolvane.ini.") && name.ends_with(".tmp")) found.push_back(entry.path());
  }
  return found;
}

// Root may do what a player may not, so checks of a player's rights run as nobody in a child
// (a death test), when run as root: the parent gives nobody the paths, the child becomes nobody
// and ends with status 2 when it can't.
inline void GiveToPlayer(const std::filesystem::path& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0) << path;
  }
}
inline void BecomePlayer() {
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
    std::_Exit(2);
}

// In such a child: ends it with status 1, saying why, unless `holds`.
inline void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::_Exit(1);
}
