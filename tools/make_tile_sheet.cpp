// SPDX-License-Identifier: GPL-3.0-or-later
// make-tile-sheet FILE: draws every stone look in every animation frame into one bitmap.
#include <filesystem>
#include <stdexcept>

#include "drawing/tile_sheet.h"
#include "game/cell.h"
#include "tools/bmp_writer.h"
#include "tools/canvas.h"
#include "tools/stone_art.h"
#include "tools/tool_main.h"

namespace {

Canvas DrawTileSheet() {
  // Looks run down and frames run across: look 2 in frame 3 starts at x = 3 * TileSize, y = 2 *
  // TileSize. The opaque black fill is what remains around each stone's outline.
  Canvas sheet(FrameCount * TileSize, SheetColors * TileSize, {0, 0, 0, 1});
  for (int look = 0; look < SheetColors; ++look) {
    for (int frame = 0; frame < FrameCount; ++frame) {
      PaintStone(sheet, static_cast<StoneLook>(look), frame, frame * TileSize, look * TileSize,
                 TileSize);
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool("make-tile-sheet", [&] {
    if (argc != 2) throw std::invalid_argument("usage: make-tile-sheet FILE");
    // The sheet is drawn in full before WriteBmp is called; an exception from either ends in
    // RunTool's exit code 1.
    WriteBmp(std::filesystem::path(argv[1]), DrawTileSheet().ToImage());
  });
}
