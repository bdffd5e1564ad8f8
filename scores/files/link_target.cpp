// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/link_target.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path LinkTarget(fs::path file) {
  constexpr int MaxHops = 40;  // as the kernel allows
  for (int hop = 0; hop < MaxHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    const fs::path next = fs::read_symlink(file, error);
    if (error) return file;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}
