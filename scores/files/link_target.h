// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "scores/files/descriptor.h"

// Where a path leads when only the links that this user (the effective one) or root made are
// followed, on the way to its folder as at its end: in a folder that others may write, a link
// that someone else put there is not followed. The folder that holds the end is held open, so
// that no link swapped in on the way afterwards moves it; the end is its name in that folder,
// to be used through the folder (openat, renameat2) and never followed.
struct TLinkTarget {
  TDescriptor Folder;          // opened as a path only (O_PATH); not open after an Error
  std::string Name;            // the end's name in Folder; need not exist
  std::filesystem::path Path;  // a path to the end, for messages
  int Error = 0;               // errno when the folder could not be reached or the links loop
  std::string Refused;         // why the link at the end was not followed

  bool Reached() const { return Error == 0 && Refused.empty(); }
};

// A loop of links gives up after 40 hops, as the system does.
TLinkTarget LinkTarget(const std::filesystem::path& file);
