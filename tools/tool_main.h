// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <iostream>

// Runs a generator's work; a failure is reported on stderr and fails the build step.
template <typename Work>
int RunTool(const char* toolName, Work work) {
  try {
    work();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << toolName << ": " << error.what() << '\n';
    return 1;
  }
}
