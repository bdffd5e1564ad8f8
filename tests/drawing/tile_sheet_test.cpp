/*
 * Checks that loading a tile sheet either gives the exact pixels in RGB32 or throws an error that
 * names the path and the reason. Broken files are made by a table of functions, mostly by encoding
 * a good sheet as BMP and then cutting or patching its bytes. Each of them is loaded from a folder
 * of its own, and the message is searched for the expected reason. The valid layouts are written
 * one after another to a single path and compared with the sheet they were encoded from.
 */
#include "drawing/tile_sheet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "bmp_writer.h"
#include "sheet_pattern.h"

namespace {

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// caller carries on with the test marked as failed. The file is closed on return, so it can be
// loaded straight away.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ValidBmp() { return EncodeBmp(MakeTileSheet(), BmpLayout::Rgb24); }

// Changes only the size the header claims. The pixel data stays that of the original sheet, so the
// two no longer agree.
QByteArray WithSize(QByteArray bmp, std::uint32_t width, std::uint32_t height) {
  PatchU32(bmp, BmpWidthOffset, width);
  PatchU32(bmp, BmpHeightOffset, height);
  return bmp;
}

// Make receives a path where nothing exists yet, inside an existing folder, and puts the broken
// thing there. Reason is a part of the error text, not the whole of it.
struct BrokenCase {
  const char* Name;
  std::function<void(const QString& path)> Make;
  const char* Reason;
};

// Opening a pipe for reading normally waits for a writer, so a loader that opened it before
// checking the file type would hang here instead of failing.
const BrokenCase BrokenCases[] = {
    {"missing", [](const QString&) {}, "does not exist"},
    {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "folder"},
    {"pipe", [](const QString& path) { ASSERT_EQ(mkfifo(path.toLocal8Bit(), 0600), 0); },
     "not a regular file"},
    {"empty", [](const QString& path) { WriteFile(path, {}); }, "header is cut short"},
    {"truncated header", [](const QString& path) { WriteFile(path, ValidBmp().left(30)); },
     "header is cut short"},
    {"wrong magic", [](const QString& path) { WriteFile(path, ValidBmp().replace(0, 2, "MB")); },
     "not a BMP"},
    {"png content", [](const QString& path) { ASSERT_TRUE(MakeTileSheet().save(path, "png")); },
     "not a BMP"},
    {"1 x 1",
     [](const QString& path) { WriteFile(path, EncodeBmp(MakeTileSheet(1, 1), BmpLayout::Rgb24)); },
     "smaller than"},
    {"599 x 280",
     [](const QString& path) {
       WriteFile(path, EncodeBmp(MakeTileSheet(599, 280), BmpLayout::Rgb24));
     },
     "smaller than"},
    {"600 x 279",
     [](const QString& path) {
       WriteFile(path, EncodeBmp(MakeTileSheet(600, 279), BmpLayout::Indexed8));
     },
     "smaller than"},
    {"zero width", [](const QString& path) { WriteFile(path, WithSize(ValidBmp(), 0, 280)); },
     "damaged"},
    {"claims 100000 x 100000",
     [](const QString& path) { WriteFile(path, WithSize(ValidBmp(), 100000, 100000)); },
     "impossible size"},
    {"claims 600 x -100000",
     [](const QString& path) {
       // A negative height marks a top-down BMP, so the limit must hold for its magnitude: the
       // field stores 4294867296, which reads back as -100000.
       WriteFile(path, WithSize(ValidBmp(), 600, static_cast<std::uint32_t>(-100000)));
     },
     "impossible size"},
    {"pixel data one byte short",
     [](const QString& path) {
       // 601 pixels of 3 bytes make rows of 1803 bytes, padded to 1804.
       WriteFile(path, EncodeBmp(MakeTileSheet(601, 280), BmpLayout::Rgb24).chopped(1));
     },
     "pixel data is cut short"},
    {"header promises more rows",
     [](const QString& path) { WriteFile(path, WithSize(ValidBmp(), 600, 300)); },
     "pixel data is cut short"},
    {"rle data cut short",
     [](const QString& path) {
       WriteFile(path, EncodeBmp(MakeIndexedTileSheet(), BmpLayout::Rle8).chopped(100));
     },
     "pixel data is cut short"},
    {"rle without a data size",
     [](const QString& path) {
       QByteArray bmp = EncodeBmp(MakeIndexedTileSheet(), BmpLayout::Rle8);
       // Run-length rows have no fixed length, so the size of the data cannot be worked out from
       // width and height when this field is 0.
       PatchU32(bmp, BmpImageSizeOffset, 0);
       WriteFile(path, bmp);
     },
     "damaged"},
    {"unknown compression",
     [](const QString& path) {
       QByteArray bmp = ValidBmp();
       PatchU32(bmp, BmpCompressionOffset, 4);
       WriteFile(path, bmp);
     },
     "cannot be decoded"},
};

TEST(LoadTileSheet, RejectsBrokenFilesNamingPathAndReason) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const BrokenCase& broken : BrokenCases) {
    SCOPED_TRACE(broken.Name);
    // Every case uses the same file name, and some leave a folder or a pipe behind, so each gets
    // its own folder.
    const QString caseDir = dir.filePath(broken.Name);
    ASSERT_TRUE(QDir().mkdir(caseDir));
    const QString path = caseDir + "/" + TileSheetFileName;
    broken.Make(path);
    try {
      LoadTileSheet(path);
      // Records a failure without throwing, so the catch block is not entered for a file that
      // loaded.
      ADD_FAILURE() << "loaded without an error";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("Cannot load the tile sheet " + path.toStdString() + ": "),
                std::string::npos)
          << message;
      EXPECT_NE(message.find(broken.Reason), std::string::npos) << message;
    }
  }
}

struct ValidCase {
  const char* Name;
  QImage Sheet;
  BmpLayout Layout;
};

TEST(LoadTileSheet, LoadsBmpVariantsPixelForPixel) {
  // In the last case 641 pixels of 3 bytes make rows of 1923 bytes, padded to 1924, so a loader
  // that ignores the padding would shift each following row.
  const ValidCase cases[] = {
      {"8-bit palette", MakeIndexedTileSheet(), BmpLayout::Indexed8},
      {"8-bit run-length", MakeIndexedTileSheet(), BmpLayout::Rle8},
      {"24-bit", MakeTileSheet(), BmpLayout::Rgb24},
      {"24-bit top-down", MakeTileSheet(), BmpLayout::Rgb24TopDown},
      {"32-bit", MakeTileSheet(), BmpLayout::Rgb32},
      {"larger, with padded rows", MakeTileSheet(641, 300), BmpLayout::Rgb24},
  };
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(TileSheetFileName);
  for (const ValidCase& valid : cases) {
    SCOPED_TRACE(valid.Name);
    // Opening for writing alone empties the file first, so nothing of a longer earlier case
    // remains.
    WriteFile(path, EncodeBmp(valid.Sheet, valid.Layout));
    const QImage loaded = LoadTileSheet(path);
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    // The palette sheets are converted first, since the loaded image is RGB32 whatever the layout
    // of the file.
    EXPECT_EQ(loaded, valid.Sheet.convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
