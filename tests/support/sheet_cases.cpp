// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sheet_cases.h"

#include <sys/stat.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/bmp_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sheet_pattern.h"

namespace fs = std::filesystem;

namespace {

// A well-formed 24-bit file; several broken cases damage a copy of it in one respect, so the
// reason they expect comes from that damage alone.
QByteArray ValidBmp() { return EncodeBmp(MakeTileSheet(), BmpLayout::Rgb24); }

// Only the size in the header changes. The pixel bytes stay as they were, so a larger size
// promises data that the file does not hold.
QByteArray WithSize(QByteArray bmp, std::uint32_t width, std::uint32_t height) {
  PatchU32(bmp, BmpWidthOffset, width);
  PatchU32(bmp, BmpHeightOffset, height);
  return bmp;
}

QByteArray WithField(QByteArray bmp, int offset, std::uint32_t value) {
  PatchU32(bmp, offset, value);
  return bmp;
}

// An 8-bit run-length file relabelled as 4-bit run-length, with no size for its pixels.
QByteArray Rle4WithoutDataSize() {
  QByteArray bmp = EncodeBmp(MakeIndexedTileSheet(), BmpLayout::Rle8);
  // In the BMP format compression 2 is 4-bit run-length and goes with a bit count of 4, so both
  // fields have to change together.
  bmp[BmpBitCountOffset] = 4;
  PatchU32(bmp, BmpCompressionOffset, 2);
  return WithField(bmp, BmpImageSizeOffset, 0);
}

// A null picture and a non-null reason mark a broken case; Usable fills the two the other way
// round.
TSheetCase Broken(const char* name, std::function<void(const fs::path&)> put, const char* reason) {
  return {name, std::move(put), QImage(), reason};
}

TSheetCase Broken(const char* name, const QByteArray& bytes, const char* reason) {
  // The lambda keeps its own copy of the bytes, because it runs after the argument passed in here
  // may be gone.
  return Broken(
      name, [bytes = bytes.toStdString()](const fs::path& file) { WriteBytes(file, bytes); },
      reason);
}

TSheetCase Usable(const char* name, const QImage& sheet, BmpLayout layout) {
  const std::string bytes = EncodeBmp(sheet, layout).toStdString();
  // The expected picture is always RGB32, so a palette sheet is described by its colours and not
  // by its indices.
  return {name, [bytes](const fs::path& file) { WriteBytes(file, bytes); },
          sheet.convertToFormat(QImage::Format_RGB32), nullptr};
}

void MakeFolder(const fs::path& file) { fs::create_directory(file); }

void MakePipe(const fs::path& file) {
  // Opening a pipe for reading normally blocks until a writer comes, so this case expects a
  // refusal by file type, not by content.
  if (mkfifo(file.c_str(), 0600) != 0)
    throw std::runtime_error("cannot make a pipe " + file.string());
}

void SavePng(const fs::path& file) {
  // The format is named outright, so the ending of the file name does not decide what is written.
  if (!MakeTileSheet().save(QString::fromStdString(file.string()), "png"))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::vector<TSheetCase> BrokenSheets() {
  // The sizes 599 x 280 and 600 x 279 each miss the default sheet size by a single pixel. A
  // negative height means rows stored from the top down, so -100000 checks that its magnitude is
  // judged too. With 600 x 300 the header asks for 300 rows of 1800 bytes, 540000 in all, while
  // the 280 rows present give 504000.
  return {
      Broken(
          "missing", [](const fs::path&) {}, "does not exist"),
      Broken("folder", MakeFolder, "folder"),
      Broken("pipe", MakePipe, "not a regular file"),
      Broken("empty", QByteArray(), "header is cut short"),
      Broken("truncated header", ValidBmp().left(30), "header is cut short"),
      Broken("wrong magic", ValidBmp().replace(0, 2, "MB"), "not a BMP"),
      Broken("png content", SavePng, "not a BMP"),
      Broken("1 x 1", EncodeBmp(MakeTileSheet(1, 1), BmpLayout::Rgb24), "smaller than"),
      Broken("599 x 280", EncodeBmp(MakeTileSheet(599, 280), BmpLayout::Rgb24), "smaller than"),
      Broken("600 x 279", EncodeBmp(MakeTileSheet(600, 279), BmpLayout::Indexed8), "smaller than"),
      Broken("zero width", WithSize(ValidBmp(), 0, 280), "damaged"),
      Broken("claims 100000 x 100000", WithSize(ValidBmp(), 100000, 100000), "impossible size"),
      Broken("claims 600 x -100000", WithSize(ValidBmp(), 600, static_cast<std::uint32_t>(-100000)),
             "impossible size"),
      // 601 pixels of 3 bytes make rows of 1803 bytes, padded to 1804.
      Broken("pixel data one byte short",
             EncodeBmp(MakeTileSheet(601, 280), BmpLayout::Rgb24).chopped(1),
             "pixel data is cut short"),
      Broken("header promises more rows", WithSize(ValidBmp(), 600, 300),
             "pixel data is cut short"),
      Broken("rle data cut short", EncodeBmp(MakeIndexedTileSheet(), BmpLayout::Rle8).chopped(100),
             "pixel data is cut short"),
      Broken("rle without a data size",
             WithField(EncodeBmp(MakeIndexedTileSheet(), BmpLayout::Rle8), BmpImageSizeOffset, 0),
             "damaged"),
      Broken("4-bit rle without a data size", Rle4WithoutDataSize(), "damaged"),
      Broken("unknown compression", WithField(ValidBmp(), BmpCompressionOffset, 4),
             "cannot be decoded"),
  };
}

std::vector<TSheetCase> UsableSheets() {
  // A row of 641 pixels at 3 bytes is 1923 bytes, padded to 1924. Uncompressed rows of 600 pixels
  // need no padding at 8, 24 or 32 bits, so the last case is the one that covers it.
  return {
      Usable("8-bit palette", MakeIndexedTileSheet(), BmpLayout::Indexed8),
      Usable("8-bit run-length", MakeIndexedTileSheet(), BmpLayout::Rle8),
      Usable("24-bit", MakeTileSheet(), BmpLayout::Rgb24),
      Usable("24-bit top-down", MakeTileSheet(), BmpLayout::Rgb24TopDown),
      Usable("32-bit", MakeTileSheet(), BmpLayout::Rgb32),
      Usable("larger, with padded rows", MakeTileSheet(641, 300), BmpLayout::Rgb24),
  };
}
