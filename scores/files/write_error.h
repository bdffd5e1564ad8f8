// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>

// Reports a failed save by its path alone; the cause is not carried.
class TWriteError : public std::runtime_error {
 public:
  explicit TWriteError(const std::filesystem::path& file)
      : std::runtime_error("Unable to write to " + file.string()) {}
};
