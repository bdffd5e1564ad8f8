#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

// A tile sheet file that the game may find beside it, and what starting with it must give.
struct TSheetCase {
  const char* Name;
  std::optional<QByteArray> Bytes;  // nothing: there is no file
  QImage Sheet;                     // the picture it holds if it loads; null if the start fails
  const char* Reason;               // part of the start-up error if it fails
};

std::vector<TSheetCase> SheetCases();
