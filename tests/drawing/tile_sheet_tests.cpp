// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/tile_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/sheet_cases.h"
#include "tests/support/temp_folder.h"

namespace {

// Not a .bmp name: the loader goes by the bytes.
constexpr const char* SheetFileName = "sheet.bll";

// A case's file goes in a folder named after the case, so whatever one case puts there can't get
// in the way of the next.
TEST(LoadTileSheet, RejectsBrokenFilesNamingPathAndReason) {
  const TTempFolder folder;
  for (const TSheetCase& broken : BrokenSheets()) {
    SCOPED_TRACE(broken.Name);
    const std::filesystem::path caseDir = folder.Path() / broken.Name;
    std::filesystem::create_directory(caseDir);
    const std::filesystem::path file = caseDir / SheetFileName;
    broken.Put(file);
    const QString path = QString::fromStdString(file.string());
    try {
      LoadTileSheet(path);
      // ADD_FAILURE records the failure without throwing, so the loop still goes on to the
      // remaining cases.
      ADD_FAILURE() << "loaded without an error";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      // The ": " after the path ties the match to the full path, with the reason following it.
      EXPECT_NE(message.find("Cannot load the tile sheet " + path.toStdString() + ": "),
                std::string::npos)
          << message;
      EXPECT_NE(message.find(broken.Reason), std::string::npos) << message;
    }
  }
}

TEST(LoadTileSheet, LoadsBmpVariantsPixelForPixel) {
  const TTempFolder folder;
  const std::filesystem::path path = folder.Path() / SheetFileName;
  for (const TSheetCase& usable : UsableSheets()) {
    SCOPED_TRACE(usable.Name);
    // The cases share one path, so Put has to replace what the case before left there.
    usable.Put(path);
    const QImage loaded = LoadTileSheet(QString::fromStdString(path.string()));
    // Checked apart from the pixels, so that a wrong format shows up as such.
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded, usable.Sheet);
  }
}

}  // namespace
