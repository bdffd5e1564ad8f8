/*
 * Loads the tile sheet after a series of checks: the kind of file, its header, the dimensions, the
 * length, and only then the decoding. The helpers throw TBmpError with just the reason, and
 * LoadTileSheet turns that into a message with the file's path.
 */
#include "drawing/tile_sheet.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <string>

#include "drawing/bmp_header.h"

namespace {

void CheckIsRegularFile(const QFileInfo& info) {
  // A missing file would fail the last test too; asking in this order gives the more exact reason.
  if (!info.exists()) throw TBmpError("the file does not exist");
  if (info.isDir()) throw TBmpError("it is a folder, not a file");
  // Opening a pipe or a device could wait forever.
  if (!info.isFile()) throw TBmpError("it is not a regular file");
}

TBmpHeader ReadHeader(QFile& file) {
  // Reads up to 138 bytes. A shorter file yields fewer, which ParseBmpHeader reports.
  const QByteArray head = file.read(BmpFileHeaderSize + BmpLargestInfoHeaderSize);
  return ParseBmpHeader(std::span(reinterpret_cast<const unsigned char*>(head.constData()),
                                  static_cast<std::size_t>(head.size())));
}

void CheckFileHoldsPixelData(const TBmpHeader& header, std::int64_t fileSize) {
  const auto promised = PromisedFileSize(header);
  // Extra bytes at the end are accepted. Where the header promises no size, judging the file is
  // left to the decoder.
  if (promised && fileSize < *promised) {
    throw TBmpError("the pixel data is cut short (the header promises " +
                    std::to_string(*promised) + " bytes, the file holds " +
                    std::to_string(fileSize) + ")");
  }
}

void CheckLargeEnough(const TBmpHeader& header) {
  if (header.Width < TileSheetMinWidth || header.Height < TileSheetMinHeight) {
    throw TBmpError("the bitmap is " + std::to_string(header.Width) + " x " +
                    std::to_string(header.Height) + " pixels, smaller than the " +
                    std::to_string(TileSheetMinWidth) + " x " + std::to_string(TileSheetMinHeight) +
                    " a tile sheet needs");
  }
}

QImage DecodeBmp(QFile& file) {
  // ReadHeader has moved the position past the headers, and the decoder has to start at the first
  // byte.
  file.seek(0);
  QImageReader reader(&file, "bmp");
  // Holds the reader to BMP, whatever the content or file name suggests.
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) {
    throw TBmpError("the bitmap cannot be decoded (" + reader.errorString().toStdString() + ")");
  }
  // Gives 4 bytes per pixel whatever the file's colour depth.
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage ReadTileSheet(const QFileInfo& info) {
  CheckIsRegularFile(info);
  QFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::ReadOnly)) {
    throw TBmpError("the file cannot be opened (" + file.errorString().toStdString() + ")");
  }
  const TBmpHeader header = ReadHeader(file);
  // Comes before the length check, so a bitmap that is both small and cut short is reported as too
  // small.
  CheckLargeEnough(header);
  CheckFileHoldsPixelData(header, file.size());
  return DecodeBmp(file);
}

}  // namespace

QImage LoadTileSheet(const QString& path) {
  const QFileInfo info(path);
  try {
    return ReadTileSheet(info);
  } catch (const TBmpError& error) {
    throw std::runtime_error("Cannot load the tile sheet " + info.absoluteFilePath().toStdString() +
                             ": " + error.what() + ".");
  }
}
