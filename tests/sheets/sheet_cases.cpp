/*
 * Builds the table of sheet files for the start tests, each with the picture or the error it must
 * lead to. Most files are encoded from a generated sheet, and the damaged ones are then cut or
 * patched.
 */
#include "sheet_cases.h"

#include <cstdint>
#include <utility>

#include "tests/drawing/bmp_writer.h"
#include "tests/drawing/sheet_pattern.h"

namespace {

QByteArray ValidBmp() { return EncodeBmp(MakeTileSheet(), BmpLayout::Rgb24); }

// Only the two header fields change; the pixel data remains that of the valid sheet.
QByteArray ClaimingSize(std::uint32_t width, std::uint32_t height) {
  QByteArray bmp = ValidBmp();
  PatchU32(bmp, BmpWidthOffset, width);
  PatchU32(bmp, BmpHeightOffset, height);
  return bmp;
}

TSheetCase Failing(const char* name, std::optional<QByteArray> bytes, const char* reason) {
  return {name, std::move(bytes), QImage(), reason};
}

// The expected sheet is kept as RGB32 whatever the file's layout, so palette files compare by
// colour and not by index.
TSheetCase Loading(const char* name, const QImage& sheet, BmpLayout layout) {
  return {name, EncodeBmp(sheet, layout), sheet.convertToFormat(QImage::Format_RGB32), nullptr};
}

}  // namespace

std::vector<TSheetCase> SheetCases() {
  // A BMP's file and info headers take 14 + 40 bytes, so 30 bytes end inside the second.
  return {
      Failing("missing", std::nullopt, "does not exist"),
      Failing("empty", QByteArray(), "header is cut short"),
      Failing("truncated header", ValidBmp().left(30), "header is cut short"),
      Failing("wrong magic", ValidBmp().replace(0, 2, "MB"), "not a BMP"),
      Failing("1 x 1", EncodeBmp(MakeTileSheet(1, 1), BmpLayout::Rgb24), "smaller than"),
      Failing("599 x 280", EncodeBmp(MakeTileSheet(599, 280), BmpLayout::Rgb24), "smaller than"),
      Failing("claims 100000 x 100000", ClaimingSize(100000, 100000), "impossible size"),
      Loading("8-bit palette", MakeIndexedTileSheet(), BmpLayout::Indexed8),
      Loading("32-bit", MakeTileSheet(), BmpLayout::Rgb32),
      Loading("RLE-compressed", MakeIndexedTileSheet(), BmpLayout::Rle8),
      Loading("24-bit, larger than needed", MakeTileSheet(641, 300), BmpLayout::Rgb24),
  };
}
