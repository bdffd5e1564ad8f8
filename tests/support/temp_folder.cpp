// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

TTempFolder::TTempFolder() {
  std::string name = (fs::temp_directory_path() / "bolvane-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's own buffer, and `name` holds the
  // real path only after it succeeds.
  if (::mkdtemp(name.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder " + name + ": " +
                             std::strerror(errno));
  path_ = name;
}

// Tests may have taken permissions away from the folder itself.
TTempFolder::~TTempFolder() {
  // With an error code these calls report failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::map<fs::path, std::string> TTempFolder::Snapshot() const {
  std::map<fs::path, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    // symlink_status describes a link itself, so a link is recorded by its target, even a dangling
    // one, and not by the contents behind it.
    const fs::file_status status = entry.symlink_status();
    std::string& description = entries[entry.path()];
    description = std::to_string(static_cast<int>(status.type())) + " " +
                  std::to_string(static_cast<int>(status.permissions()));
    if (fs::is_symlink(status)) description += " -> " + fs::read_symlink(entry.path()).string();
    // Other kinds of entry are not read; a pipe, for one, could block.
    if (fs::is_regular_file(status)) description += " " + ReadBytes(entry.path());
  }
  return entries;
}
