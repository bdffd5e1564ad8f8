// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/tile_sheet.h"

#include <sys/stat.h>

#include <QFile>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <string>

#include "drawing/bmp_header.h"
#include "reading/read_only_file.h"

namespace {

// Loads a bitmap in steps, each of which throws TBmpError with its reason; LoadTileSheet puts the
// path in front and throws it on as a runtime_error. The opened file is first checked to be a
// regular one, since only then may it be read. The header is then judged for size and length, so
// that a sheet too small or cut short is refused before its pixels are decoded.
void Open(QFile& file, const std::filesystem::path& path) {
  if (OpenReadOnly(file, path)) return;
  if (errno == ENOENT) throw TBmpError("the file does not exist");
  throw TBmpError(std::string("the file cannot be opened (") + std::strerror(errno) + ")");
}

// Reading a pipe or a device could wait forever.
void CheckIsRegularFile(const QFile& file) {
  struct stat status {};
  if (::fstat(file.handle(), &status) != 0)
    throw TBmpError(std::string("the file cannot be examined (") + std::strerror(errno) + ")");
  // A folder can be opened for reading too, so it gets this far; it is told apart first for a
  // clearer message.
  if (S_ISDIR(status.st_mode)) throw TBmpError("it is a folder, not a file");
  if (!S_ISREG(status.st_mode)) throw TBmpError("it is not a regular file");
}

TBmpHeader ReadHeader(QFile& file) {
  const QByteArray head = file.read(BmpFileHeaderSize + BmpLargestInfoHeaderSize);
  // The span has the length really read, which is shorter than asked for when the file is.
  return ParseBmpHeader(std::span(reinterpret_cast<const unsigned char*>(head.constData()),
                                  static_cast<std::size_t>(head.size())));
}

void CheckFileHoldsPixelData(const TBmpHeader& header, std::int64_t fileSize) {
  const auto promised = PromisedFileSize(header);
  // Where no size is promised, the length goes unchecked here and the decoder has to judge.
  if (promised && fileSize < *promised) {
    throw TBmpError("the pixel data is cut short (the header promises " +
                    std::to_string(*promised) + " bytes, the file holds " +
                    std::to_string(fileSize) + ")");
  }
}

void CheckLargeEnough(const TBmpHeader& header) {
  // Both sides must reach the minimum: 15 frames of 40 pixels make 600, 7 colours make 280, so 599
  // x 280 is refused.
  if (header.Width < TileSheetMinWidth || header.Height < TileSheetMinHeight) {
    throw TBmpError("the bitmap is " + std::to_string(header.Width) + " x " +
                    std::to_string(header.Height) + " pixels, smaller than the " +
                    std::to_string(TileSheetMinWidth) + " x " + std::to_string(TileSheetMinHeight) +
                    " a tile sheet needs");
  }
}

QImage DecodeBmp(QFile& file) {
  // Reading the header moved the position on, and the decoder needs the file from its first byte.
  file.seek(0);
  QImageReader reader(&file, "bmp");
  // Keeps the reader to the BMP format, so that no other image format is tried on the content.
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) {
    throw TBmpError("the bitmap cannot be decoded (" + reader.errorString().toStdString() + ")");
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage ReadTileSheet(const std::filesystem::path& path) {
  QFile file;
  Open(file, path);
  CheckIsRegularFile(file);
  const TBmpHeader header = ReadHeader(file);
  CheckLargeEnough(header);
  CheckFileHoldsPixelData(header, file.size());
  return DecodeBmp(file);
}

}  // namespace

QImage LoadTileSheet(const std::filesystem::path& path) {
  try {
    return ReadTileSheet(path);
  } catch (const TBmpError& error) {
    // The absolute path shows which folder a relative one was looked up in.
    throw std::runtime_error("Cannot load the tile sheet " +
                             std::filesystem::absolute(path).string() + ": " + error.what() + ".");
  }
}

QImage LoadTileSheet(const QString& path) {
  return LoadTileSheet(std::filesystem::path(QFile::encodeName(path).toStdString()));
}
