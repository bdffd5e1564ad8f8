// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <vector>

// A tile sheet file as the game may find it beside itself.
struct TSheetCase {
  const char* Name;
  std::function<void(const std::filesystem::path& file)> Put;  // it, or what stands in its place
  QImage Sheet;        // the picture it holds; null for a broken one
  const char* Reason;  // part of the error that a broken one gives
};

// Files that are no usable tile sheet, each with the reason the error must name.
std::vector<TSheetCase> BrokenSheets();
// BMP variants that load, each with the picture it holds.
std::vector<TSheetCase> UsableSheets();
