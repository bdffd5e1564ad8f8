// SPDX-License-Identifier: GPL-3.0-or-later
// The real program played over the Wayland protocol, under a compositor of the test's own that
// sends the pointer and the keys and reads back what the program shows.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWaylandSurface>
#include <QWaylandView>
#include <QWaylandXdgShell>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/cell.h"
#include "scores/table/score_file.h"
#include "tests/support/key_plan.h"
#include "tests/support/score_file_io.h"
#include "tests/wayland/game_on_wayland.h"
#include "ui/window/title_strip.h"

namespace {

constexpr int TickMs = 70;

// A table that any score above 0 enters.
TScoreList TableOfNobodies() {
  TScoreList list;
  for (TScoreCell& cell : list.Cells) cell = {"nobody", 0};
  return list;
}

bool Contains(const std::vector<QPoint>& squares, QPoint square) {
  return std::ranges::count(squares, square) > 0;
}

// A group of exactly two with a stone that is neither in the top row nor in the left column,
// taken as the pair's right or lower stone, so the square below and right of it is outside
// the pair.
struct TPair {
  std::vector<QPoint> Stones;
  QPoint Stone;
};

std::optional<TPair> FindPair(const TSeenBoard& board) {
  for (const auto& group : board.Groups()) {
    if (group.size() != 2) continue;
    const QPoint stone = std::max(group[0], group[1], [](QPoint a, QPoint b) {
      return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    });
    // Up and left of (1, 1) is (0, 0), which the first ticks take as already marked.
    if (stone.x() >= 1 && stone.y() >= 1 && stone != QPoint(1, 1)) return TPair{group, stone};
  }
  return std::nullopt;
}

int ArrowKey(TDirection direction) {
  constexpr int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};  // that order
  return keys[static_cast<int>(direction)];
}

QPoint StoneOutside(const TSeenBoard& board, const std::vector<QPoint>& group) {
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row)
      if (board.Color({col, row}) != EmptyColor && !Contains(group, {col, row})) return {col, row};
  return {};
}

class WaylandPlayTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    game = std::make_unique<TGameOnWayland>(BOLVANE_BIN_DIR, GetParam(), TableOfNobodies());
  }

  // No game when SetUp failed to start one.
  void TearDown() override {
    if (HasFailure() && game) std::cerr << "program output:\n" << game->Output().toStdString();
  }

  // Deals again with "시작" until the board holds a usable pair.
  TPair DealWithAPair() {
    for (int deal = 0; deal < 10; ++deal) {
      if (auto pair = FindPair(game->Board())) return *pair;
      const TSeenBoard before = game->Board();
      game->ClickAt(QPointF(27, 417));
      EXPECT_TRUE(game->WaitFor([&] { return game->Board().Text() != before.Text(); }));
    }
    ADD_FAILURE() << "ten deals without a usable pair";
    return {};
  }

  int FrameAt(QPoint square) const { return game->Board().Frame(square); }

  // True once the stone at `square` shows a frame other than `frame`.
  bool Animates(QPoint square, int frame) {
    return game->WaitFor([&] { return FrameAt(square) != frame; });
  }

  // The board stays as it is for a few ticks, once the events just sent have arrived.
  void ExpectStill(const char* what) {
    game->LetTicksPass(2);
    const TSeenBoard before = game->Board();
    game->LetTicksPass(5);
    EXPECT_EQ(game->Board().Text(), before.Text()) << what;
  }

  // With the pointer resting, until the group has gone MinSteps frames on: its stones advance
  // one frame per tick, no other square changes. Counted from the first picture in that time,
  // since the one shown before may be old. A loaded machine runs fewer ticks, may send a burst
  // of them after a stall and join several in one picture, so only the whole is held to the
  // ticks that had time to run (with slack for a burst), and single steps only to showing up.
  void ExpectOneFramePerTick(QPoint stone, const std::vector<QPoint>& group,
                             const TSeenBoard& before) {
    constexpr int MinSteps = 15;  // ticks in a second, on a machine with time to spare
    int steps = 0, singleSteps = 0;
    std::optional<int> frame;
    std::string fault;
    QElapsedTimer sinceFirst;
    auto connection = QObject::connect(&game->Compositor(), &TTestCompositor::Committed, [&] {
      const TSeenBoard now = game->Board();
      for (int col = 0; col < BoardWidth; ++col)
        for (int row = 0; row < BoardHeight; ++row) {
          const QPoint square(col, row);
          if (Contains(group, square)) {
            if (now.Frame(square) != now.Frame(stone)) fault = "a stone of the group lags";
          } else if (now.Frame(square) != before.Frame(square) ||
                     now.Color(square) != before.Color(square)) {
            fault = QString("square (%1, %2) changed").arg(col).arg(row).toStdString();
          }
        }
      if (frame) {
        const int step = (now.Frame(stone) - *frame + FrameCount) % FrameCount;
        steps += step;
        singleSteps += step == 1;
      } else {
        sinceFirst.start();
      }
      frame = now.Frame(stone);
    });
    const bool advanced =
        game->WaitFor([&] { return steps >= MinSteps; }, 4 * TGameOnWayland::WaitMs);
    QObject::disconnect(connection);
    ASSERT_TRUE(frame) << "no picture";
    const int ticks = int(sinceFirst.elapsed() / TickMs);
    EXPECT_EQ(fault, "");
    EXPECT_TRUE(advanced) << "only " << steps << " frames on in " << sinceFirst.elapsed() << " ms";
    EXPECT_GT(singleSteps, 0) << "the group only ever jumped frames";
    EXPECT_LE(steps, ticks * 3 / 2 + 2) << "in " << sinceFirst.elapsed() << " ms";
  }

  bool ScoreShows(const QString& text) {
    const QImage expected = game->ExpectedScoreLabel(text);
    return game->WaitFor([&] { return game->ScoreLabel() == expected; });
  }

  std::unique_ptr<TGameOnWayland> game;
};

TEST_P(WaylandPlayTest, WindowIsFixedInSizeAndDecorated) {
  TTestCompositor::TWindow& window = game->MainWindow();
  EXPECT_EQ(window.Toplevel->appId(), "org.bolvane.bolvane");
  // This compositor draws no decorations, so the program draws its own title bar.
  const QSize surface = window.Picture.size() / GetParam();
  EXPECT_EQ(surface, QSize(601, 431 + TTitleStrip::Height));
  EXPECT_EQ(window.Toplevel->minSize(), surface);
  EXPECT_EQ(window.Toplevel->maxSize(), surface);
  EXPECT_EQ(window.View->surface()->bufferScale(), GetParam());

  game->Compositor().AskToResize(window, QSize(900, 700));
  game->PointAtSquare({7, 5});  // so that a picture follows
  ASSERT_TRUE(game->WaitForCommits(2));
  EXPECT_EQ(window.Picture.size() / GetParam(), surface) << "the window took another size";
}

TEST_P(WaylandPlayTest, PointerMarksAndAnimatesTheGroupUnderIt) {
  const TPair pair = DealWithAPair();
  ASSERT_FALSE(pair.Stones.empty());
  const QPoint stone = pair.Stone;

  // The pointer has not been over the board yet: the ticks mark nothing.
  ExpectStill("before any pointer event");

  // The hit test is one pixel right of and below the drawn tiles, as on X11: the stone's own
  // top-left pixel belongs to the stone up and left of it, and the pixel after its bottom-right
  // corner to the stone itself.
  const QPoint upLeft = stone - QPoint(1, 1);
  game->PointAt(QPointF(stone * 40));
  EXPECT_TRUE(Animates(upLeft, game->Board().Frame(upLeft))) << "the stone up and left";
  for (QPoint mate : pair.Stones) EXPECT_EQ(FrameAt(mate), 0);

  game->PointAt(QPointF(stone * 40 + QPoint(40, 40)));
  ASSERT_TRUE(Animates(stone, 0)) << "the pair under the pointer does not animate";
  const TSeenBoard before = game->Board();
  EXPECT_EQ(FrameAt(pair.Stones[0]), FrameAt(pair.Stones[1]));
  ExpectOneFramePerTick(stone, pair.Stones, before);

  game->Compositor().PointerLeave();
  ExpectStill("after the pointer left");
  // Coming back over the button bar is still off the board.
  game->PointAt(QPointF(300, 416));
  ExpectStill("after the pointer came back over the button bar");

  // Activation follows the keyboard focus.
  game->PointAtSquare(stone);
  ASSERT_TRUE(Animates(stone, FrameAt(stone)));
  game->Compositor().GiveFocus(nullptr);
  EXPECT_TRUE(game->WaitFor([&] { return !game->MainWindow().Toplevel->activated(); }));
  ExpectStill("after the window lost the keyboard");
  game->Compositor().GiveFocus(&game->MainWindow());
  EXPECT_TRUE(Animates(stone, FrameAt(stone))) << "after the window got the keyboard back";
}

TEST_P(WaylandPlayTest, ClickRemovesThePairAndAPressLeftBehindWaits) {
  const TPair pair = DealWithAPair();
  ASSERT_FALSE(pair.Stones.empty());
  const QPoint stone = pair.Stone;
  game->PointAtSquare(stone);
  ASSERT_TRUE(Animates(stone, 0));

  const std::string afterPair = game->Board().ColorsAfterRemoving(pair.Stones);
  game->Compositor().Press();
  game->Compositor().Release();
  ASSERT_TRUE(game->WaitFor([&] { return game->Board().StoneCount() == 148; }));
  EXPECT_EQ(game->Board().Colors(), afterPair);
  EXPECT_TRUE(ScoreShows("4")) << "the score display does not show 4";

  // The pointer rests while stones fall under it: the group now there is marked at once.
  if (game->Board().Color(stone) != EmptyColor) {
    EXPECT_TRUE(Animates(stone, FrameAt(stone))) << "the stone that fell under the pointer";
  }

  // A press, and the pointer leaves before the next tick: the press waits, and the next tick
  // that finds the pointer over the board removes the group marked when it left. The three
  // events go out together in one message; should a loaded machine still let a tick fall
  // between them (the press is then carried out at once, group and all), it is tried again.
  int score = 4;
  for (int attempt = 1;; ++attempt) {
    const TSeenBoard board = game->Board();
    const std::vector<QPoint> group = board.Groups().front();
    const int stones = board.StoneCount();
    game->PointAtSquare(group.front());
    ASSERT_TRUE(Animates(group.front(), board.Frame(group.front())));
    game->Compositor().ClickAndLeave();
    game->LetTicksPass(5);
    score += int(group.size() * group.size());
    if (game->Board().StoneCount() != stones) {
      ASSERT_LT(attempt, 3) << "the press was carried out off the board";
      continue;
    }

    const std::string afterGroup = board.ColorsAfterRemoving(group);
    game->PointAtSquare(StoneOutside(board, group));
    const int left = stones - int(group.size());
    ASSERT_TRUE(game->WaitFor([&] { return game->Board().StoneCount() == left; }));
    EXPECT_EQ(game->Board().Colors(), afterGroup) << "not the group marked before";
    EXPECT_TRUE(ScoreShows(QString::number(score)));
    break;
  }
}

// Held down, Space repeats on the client's side, as on every Wayland desktop; the repeats remove
// nothing. It is held at the first move that leaves the keys on a group a second press would
// remove; the moves before go by arrows and Space, sent at once.
TEST_P(WaylandPlayTest, AHeldSpaceRemovesOneGroup) {
  TTestCompositor& compositor = game->Compositor();
  compositor.Key(Qt::Key_Down);  // the keys take over at the bottom left
  TBoardPosition keys{0, BoardHeight - 1};
  for (;;) {
    const TSeenBoard board = game->Board();
    const auto plan = PlanMove(board.Cells(), keys);
    ASSERT_TRUE(plan && !plan->EndsGame) << "no move left a group where the keys rest";
    for (const TDirection direction : plan->Keys) compositor.Key(ArrowKey(direction));
    const int left = board.StoneCount() - plan->GroupSize;
    if (plan->GroupAtKeysAfter) {
      compositor.KeyDown(Qt::Key_Space);
      game->LetTicksPass(20);  // 1.4 s, a dozen repeats
      compositor.KeyUp(Qt::Key_Space);
      game->LetTicksPass(3);
      EXPECT_EQ(game->Board().StoneCount(), left) << "not one group";
      return;
    }
    compositor.Key(Qt::Key_Space);
    ASSERT_TRUE(game->WaitFor([&] { return game->Board().StoneCount() == left; }));
    keys = plan->To;
  }
}

TEST_P(WaylandPlayTest, TilesAreCopiedPixelForPixel) {
  const TSeenBoard board = game->Board();
  EXPECT_TRUE(board.AllSquaresKnown()) << board.Text();
  EXPECT_EQ(board.StoneCount(), 150);
  // Each pixel of the board area is one block of scale x scale buffer pixels: sharp, not
  // smoothed. (The panel below draws its text at the full resolution.)
  const int scale = GetParam();
  const QImage picture = game->ClientPicture().copy(0, 0, 601 * scale, 401 * scale);
  int blurred = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      blurred += picture.pixel(x, y) != picture.pixel(x - x % scale, y - y % scale);
  EXPECT_EQ(blurred, 0);
}

TEST_P(WaylandPlayTest, WholeGameEntersTheTableAndQuitSavesIt) {
  int score = 0;
  for (std::vector<std::vector<QPoint>> groups; !(groups = game->Board().Groups()).empty();) {
    const std::vector<QPoint>& group = groups.front();
    const int stones = game->Board().StoneCount();
    // Not (0, 0), where the first ticks take the pointer as having been all along.
    const QPoint target = group.back();
    game->PointAtSquare(target);
    ASSERT_TRUE(Animates(target, FrameAt(target)));
    game->Compositor().Press();
    game->Compositor().Release();
    const int left = stones - int(group.size());
    ASSERT_TRUE(game->WaitFor([&] { return game->Board().StoneCount() == left; }));
    score += int(group.size() * group.size());
  }
  if (game->Board().StoneCount() == 0) score += 1000;

  TTestCompositor& compositor = game->Compositor();
  // The prompt takes the keyboard, which deactivates the main window.
  TTestCompositor::TWindow* prompt = nullptr;
  ASSERT_TRUE(game->WaitFor([&] {
    prompt = compositor.FindWindow("Bolvane");
    return prompt && prompt->Commits > 0 && prompt->Toplevel->activated();
  })) << "no name prompt";
  EXPECT_EQ(prompt->Toplevel->parentToplevel(), game->MainWindow().Toplevel);
  EXPECT_TRUE(game->WaitFor([&] { return !game->MainWindow().Toplevel->activated(); }));
  for (int key : {Qt::Key_W, Qt::Key_A, Qt::Key_Y, Qt::Key_L, Qt::Key_A, Qt::Key_N, Qt::Key_D})
    compositor.Key(key);
  compositor.Key(Qt::Key_Return);
  ASSERT_TRUE(game->WaitFor([&] { return compositor.FindWindow("Bolvane") == nullptr; }));
  EXPECT_TRUE(game->WaitFor([&] { return !game->Board().AllSquaresKnown(); }))
      << "the table is not shown over the board";

  game->ClickAt(QPointF(129, 417));  // 끝
  ASSERT_TRUE(game->WaitFor([&] { return compositor.FindWindow("끝내기") != nullptr; }))
      << "no quit question";
  compositor.Key(Qt::Key_Return);  // Yes, the default button
  ASSERT_TRUE(game->WaitFor([&] { return game->Program().state() == QProcess::NotRunning; }));
  EXPECT_EQ(game->Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game->Program().exitCode(), 0);

  const TScoreList saved =
      LoadTable(std::filesystem::path(game->GameDir().toStdString()) / ScoreFileName);
  EXPECT_EQ(saved.Cells[0].Name, "wayland");
  EXPECT_EQ(saved.Cells[0].Score, score);
  EXPECT_EQ(saved.Cells[1].Name, "nobody");
}

TEST_P(WaylandPlayTest, DialogsBelongToTheWindowAndPlayResumesAfterThem) {
  TTestCompositor& compositor = game->Compositor();
  TTestCompositor::TWindow& main = game->MainWindow();
  const QPoint stone = game->Board().Groups().front().back();  // not (0, 0), as above
  game->PointAtSquare(stone);
  ASSERT_TRUE(Animates(stone, 0));

  // The desktop's close button: the quit question, placed by the compositor over its window.
  compositor.AskToClose(main);
  TTestCompositor::TWindow* question = nullptr;
  ASSERT_TRUE(game->WaitFor([&] {
    question = compositor.FindWindow("끝내기");
    return question && question->Commits > 0 && question->Toplevel->activated();
  })) << "no quit question";
  EXPECT_EQ(question->Toplevel->parentToplevel(), main.Toplevel);
  EXPECT_TRUE(game->WaitFor([&] { return !main.Toplevel->activated(); }));
  ExpectStill("under the quit question");

  // No: the game goes on where it was, with the pointer still resting on the board.
  compositor.Key(Qt::Key_Escape);
  ASSERT_TRUE(game->WaitFor([&] { return compositor.FindWindow("끝내기") == nullptr; }));
  EXPECT_TRUE(game->WaitFor([&] { return main.Toplevel->activated(); }));
  EXPECT_TRUE(Animates(stone, FrameAt(stone))) << "the animation does not resume after No";
  EXPECT_EQ(game->Program().state(), QProcess::Running);

  game->ClickAt(QPointF(573, 417));  // ...
  TTestCompositor::TWindow* about = nullptr;
  ASSERT_TRUE(game->WaitFor([&] {
    about = compositor.FindWindow("Orimdal");
    return about && about->Commits > 0 && about->Toplevel->activated();
  })) << "no About box";
  EXPECT_EQ(about->Toplevel->parentToplevel(), main.Toplevel);
  compositor.Key(Qt::Key_Return);
  EXPECT_TRUE(game->WaitFor([&] { return compositor.FindWindow("Orimdal") == nullptr; }));
  game->PointAtSquare(stone);
  EXPECT_TRUE(Animates(stone, FrameAt(stone))) << "the animation does not resume after the box";
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandPlayTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

}  // namespace
