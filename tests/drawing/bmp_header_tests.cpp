// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/bmp_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "tests/support/bmp_writer.h"
#include "tests/support/sheet_pattern.h"

namespace {

// Only the headers are read, so a small file may claim any size.
TEST(ParseBmpHeader, AcceptsSidesUpToTheLargestAndRefusesOneMore) {
  // The cases come in pairs, a side at its limit and then one past it, while the other side stays
  // small, so a refusal can only come from the side under test.
  const struct {
    std::int32_t width, height;
    bool accepted;
  } cases[] = {
      {BmpMaxSide, 280, true},      {600, BmpMaxSide, true},      {600, -BmpMaxSide, true},
      {BmpMaxSide + 1, 280, false}, {600, BmpMaxSide + 1, false}, {600, -BmpMaxSide - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    QByteArray bmp = EncodeBmp(MakeTileSheet(), BmpLayout::Rgb24);
    PatchU32(bmp, BmpWidthOffset, static_cast<std::uint32_t>(c.width));
    // The cast keeps the bit pattern of a negative height: -1 would be stored as 0xFFFFFFFF.
    PatchU32(bmp, BmpHeightOffset, static_cast<std::uint32_t>(c.height));
    const std::span head(reinterpret_cast<const unsigned char*>(bmp.constData()),
                         static_cast<std::size_t>(bmp.size()));
    if (c.accepted) {
      const TBmpHeader header = ParseBmpHeader(head);
      EXPECT_EQ(header.Width, c.width);
      // Height comes back without its sign, so a file that claims -BmpMaxSide rows must give
      // BmpMaxSide, while Width is compared as it was written.
      EXPECT_EQ(header.Height, c.height < 0 ? -c.height : c.height);
    } else {
      EXPECT_THROW(ParseBmpHeader(head), TBmpError);
    }
  }
}

}  // namespace
