// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board_checks.h"
#include "game/scoring.h"
#include "scores/table/score_file.h"
#include "tests/support/expected_picture.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/score_file_io.h"
#include "ui/window/name_prompt.h"
#include "ui/window/screen_pb.h"

namespace {

constexpr int Ticks = 20000;

// What the prompt was last answered with: the name it enters, which is empty after Cancel.
struct TPromptAnswer {
  int Count = 0;
  std::string EnteredName;
};

// The table after a qualifying score: placed after every entry at least as high.
TScoreList WithEntry(TScoreList list, const std::string& name, int score) {
  auto place = list.Cells.begin();
  while (place != list.Cells.end() && place->Score >= score) ++place;
  if (place == list.Cells.end()) return list;
  std::move_backward(place, list.Cells.end() - 1, list.Cells.end());
  *place = {name, score};
  return list;
}

bool SameTable(const TScoreList& a, const TScoreList& b) {
  for (int k = 0; k < ScoreCount; ++k)
    if (a.Cells[k].Name != b.Cells[k].Name || a.Cells[k].Score != b.Cells[k].Score) return false;
  return true;
}

class WindowSoak : public MainFormFixture {
 protected:
  void SetUp() override {
    MainFormFixture::SetUp();
    // A table of zeros lets the first games qualify, so the name prompt comes up often; the
    // file holds it too, since each entry goes into the file's table.
    for (TScoreCell& cell : form->Session().ScoreList.Cells) cell.Score = 0;
    SaveTable(form->Session().ScoreList, dir / ScoreFileName);
    palette = ColorsOn(form->Session().Board);
    WatchForModals();
  }

  void TearDown() override {
    modals.reset();
    MainFormFixture::TearDown();
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // Mostly over a stone, else anywhere on the board, resting, nudged within a tile, over the
  // button bar or outside the window.
  void MovePointer() {
    const int kind = Between(0, 99);
    if (kind < 40) {
      pointer = OverAStone();
    } else if (kind < 55) {
      pointer = QPoint(Between(0, 600), Between(0, 400));
    } else if (kind < 70) {
      pointer += QPoint(Between(-3, 3), Between(-3, 3));
    } else if (kind < 85) {
      // stays where it is
    } else if (kind < 92) {
      pointer = QPoint(Between(0, 600), Between(401, 440));
    } else {
      pointer = QPoint(Between(-60, 700), Chance(0.5) ? Between(-60, -1) : Between(401, 520));
    }
    PointAt(pointer.x(), pointer.y());
  }

  // A point that the tick's hit test, one pixel off the tiles, puts on a random stone.
  QPoint OverAStone() {
    std::vector<QPoint> stones;
    for (int col = 0; col < BoardWidth; ++col)
      for (int row = 0; row < BoardHeight; ++row)
        if (form->Session().Board[col][row].HasStone()) stones.emplace_back(col, row);
    if (stones.empty()) return pointer;
    const QPoint cell = stones[static_cast<std::size_t>(Between(0, int(stones.size()) - 1))];
    const TPixel corner = TileCorner({cell.x(), cell.y()});
    return QPoint(corner.X + Between(1, TileSize), corner.Y + Between(1, TileSize));
  }

  // The name prompt is answered from inside its own loop, OK with a name or Cancel; any other
  // modal window is a fault, closed so that the run goes on.
  void WatchForModals() {
    modals = std::make_unique<QTimer>();
    modals->setInterval(5);
    QObject::connect(modals.get(), &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      auto* prompt = qobject_cast<TNamePrompt*>(modal);
      if (prompt == nullptr) {
        ADD_FAILURE() << "unexpected window " << modal->windowTitle().toStdString();
        modal->close();
        return;
      }
      static const std::vector<QString> names = {"홍길동", "player one", "", QString(255, 'w')};
      const QString name = names[static_cast<std::size_t>(Between(0, 3))];
      prompt->findChild<QLineEdit*>()->setText(name);
      const bool ok = Chance(0.7);
      ++answer.Count;
      answer.EnteredName = ok ? name.toStdString() : std::string();
      QTest::keyClick(prompt, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    modals->start();
  }

  // The soak drives every tick itself; the window restarts its timer after the name prompt.
  void HoldTimer() { form->Timer->stop(); }

  std::mt19937 random{4711};
  QPoint pointer;
  TColorSet palette;
  TPromptAnswer answer;
  std::unique_ptr<QTimer> modals;
};

TEST_F(WindowSoak, RandomPointerAndClicksKeepBoardScorePictureAndTableRight) {
  int games = 0;
  int qualifying = 0;
  for (int tick = 0; tick < Ticks && !HasFailure(); ++tick) {
    if (form->Session().Flags.ShowingScores && Chance(0.1)) {
      form->StartBtn->click();
      palette = ColorsOn(form->Session().Board);
      ++games;
    }
    MovePointer();
    HoldTimer();
    const bool onBoard = form->ScreenPB->rect().contains(pointer);
    if (onBoard && Chance(0.2)) Press();

    const bool playing = !form->Session().Flags.ShowingScores;
    const bool clickHandled = playing && onBoard && form->Session().Flags.MouseClicked;
    const int stonesBefore = CountStones(form->Session().Board);
    const int scoreBefore = Score();
    const TScoreList tableBefore = form->Session().ScoreList;
    const int promptsBefore = answer.Count;
    Tick();
    HoldTimer();

    SCOPED_TRACE("tick " + std::to_string(tick));
    const int removed = stonesBefore - CountStones(form->Session().Board);
    ASSERT_TRUE(IsSettled(form->Session().Board, palette));
    if (!clickHandled) {
      ASSERT_EQ(removed, 0);
      ASSERT_EQ(Score(), scoreBefore);
      ASSERT_EQ(form->Session().Flags.ShowingScores, !playing);
      if (playing) {
        ASSERT_TRUE(form->BackBuffer() == ExpectedPicture(form->Session().Board, sheet))
            << "the picture does not show the board";
      }
      continue;
    }
    ASSERT_FALSE(form->Session().Flags.MouseClicked);
    ASSERT_NE(removed, 1);
    const bool ended = form->Session().Flags.ShowingScores;
    ASSERT_EQ(ended, !HasMoveLeft(form->Session().Board));
    const bool cleared = ended && CountStones(form->Session().Board) == 0;
    const int finalScore = scoreBefore + removed * removed + (cleared ? ClearingBonus : 0);
    ASSERT_EQ(Score(), finalScore);
    if (!ended) {
      ASSERT_TRUE(form->BackBuffer() == ExpectedPicture(form->Session().Board, sheet))
          << "the picture does not show the board";
      continue;
    }
    const bool qualifies = finalScore > tableBefore.Cells.back().Score;
    ASSERT_EQ(answer.Count, promptsBefore + (qualifies ? 1 : 0));
    const TScoreList expected =
        qualifies ? WithEntry(tableBefore, answer.EnteredName, finalScore) : tableBefore;
    ASSERT_TRUE(SameTable(form->Session().ScoreList, expected));
    qualifying += qualifies ? 1 : 0;
  }
  EXPECT_GT(games, 20);
  EXPECT_GT(qualifying, 5);
  RecordProperty("games", games);
  RecordProperty("qualifying", qualifying);
}

}  // namespace
