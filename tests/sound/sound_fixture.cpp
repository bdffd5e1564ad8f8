// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_fixture.h"

#include <QTest>

#include "ui/program/program_folder.h"

namespace fs = std::filesystem;

void SoundFixture::SetUp() {
  MainFormFixture::SetUp();
  form.reset();
  fs::copy_file(fs::path(BOLVANE_BIN_DIR) / ClickSoundFileName, dir / ClickSoundFileName);
  StartForm();
  QTest::qWait(1000);  // the sound is read in the background, long before a player's first move
  SetBoard(kPairsAndASingle);
}

void SoundFixture::PressOn(int col, int row) {
  PointAtCell(col, row);
  Tick();
  Press();
}
