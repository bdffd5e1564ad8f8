// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/indexed_palette.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace {

// Reduces an image to a palette by median cut. ToIndexed8 lists the pixels with their positions,
// CutIntoBoxes sorts and splits that list in place, and each resulting box supplies one palette
// entry, its average, for the pixels in it. Boxes are only views into the list, so it must neither
// grow nor go away while they are in use. The limit keeps palette indices within one byte.
constexpr std::size_t MaxColours = 256;

// The position travels with the colour because sorting destroys the original order.
struct Pixel {
  QRgb colour;
  int x;
  int y;
};

using Box = std::span<Pixel>;

int Channel(QRgb colour, int channel) { return static_cast<int>((colour >> (8 * channel)) & 0xff); }

// The channel (blue, green, red, alpha) along which the box's colours spread most, and how far.
std::pair<int, int> WidestChannel(Box box) {
  std::pair<int, int> widest{0, 0};
  for (int channel = 0; channel < 4; ++channel) {
    const auto [low, high] = std::ranges::minmax(
        box, {}, [channel](const Pixel& p) { return Channel(p.colour, channel); });
    const int spread = Channel(high.colour, channel) - Channel(low.colour, channel);
    // On a tie the lower channel stays; a box of a single colour keeps spread 0.
    if (spread > widest.second) widest = {channel, spread};
  }
  return widest;
}

std::vector<Box> CutIntoBoxes(std::vector<Pixel>& pixels) {
  std::vector<Box> boxes{Box(pixels)};
  while (boxes.size() < MaxColours) {
    auto widest = boxes.end();
    std::pair<int, int> best{0, 0};
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
      const auto spread = WidestChannel(*box);
      if (spread.second > best.second) {
        best = spread;
        widest = box;
      }
    }
    // No box has two different colours left, so an image of one colour ends with a single box.
    if (widest == boxes.end()) break;
    const int channel = best.first;
    Box box = *widest;
    std::ranges::sort(box, {}, [channel](const Pixel& p) { return Channel(p.colour, channel); });
    // A chosen box has a spread above 0 and so at least two pixels, which leaves neither half
    // empty: 5 pixels split into 2 and 3.
    const std::size_t half = box.size() / 2;
    *widest = box.first(half);
    // Must follow the assignment through widest, since growing the vector can invalidate that
    // iterator.
    boxes.push_back(box.subspan(half));
  }
  return boxes;
}

QRgb Average(Box box) {
  std::array<std::size_t, 4> sums{};
  for (const Pixel& p : box) {
    for (int channel = 0; channel < 4; ++channel) {
      sums[static_cast<std::size_t>(channel)] +=
          static_cast<std::size_t>(Channel(p.colour, channel));
    }
  }
  QRgb colour = 0;
  for (int channel = 0; channel < 4; ++channel) {
    // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    const std::size_t mean =
        (sums[static_cast<std::size_t>(channel)] + box.size() / 2) / box.size();
    colour |= static_cast<QRgb>(mean) << (8 * channel);
  }
  return colour;
}

}  // namespace

QImage ToIndexed8(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<Pixel> pixels;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) pixels.push_back({argb.pixel(x, y), x, y});
  }
  const std::vector<Box> boxes = CutIntoBoxes(pixels);
  QImage indexed(argb.size(), QImage::Format_Indexed8);
  QList<QRgb> palette;
  for (const Box box : boxes) {
    // Read before the push, so it is the index the new entry will get, 255 at most.
    const auto index = static_cast<uchar>(palette.size());
    palette.push_back(Average(box));
    for (const Pixel& p : box) indexed.scanLine(p.y)[p.x] = index;
  }
  indexed.setColorTable(palette);
  return indexed;
}
