// SPDX-License-Identifier: GPL-3.0-or-later
// The window's title bar under compositors that draw none and under one that draws its own, for
// the real program over the Wayland protocol.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QWaylandXdgShell>
#include <algorithm>
#include <memory>
#include <string>

#include "game/cell.h"
#include "tests/wayland/accessibility_bus.h"
#include "tests/wayland/game_on_wayland.h"
#include "ui/window/title_strip.h"

namespace {

using TDecorations = TTestCompositor::TDecorations;

constexpr QSize ClientSize(TGameOnWayland::ClientWidth, TGameOnWayland::ClientHeight);
constexpr int StripMiddle = TTitleStrip::Height / 2;

class TitleStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<TGameOnWayland>(BOLVANE_BIN_DIR, 1, TScoreList());
  }

  void TearDown() override {
    if (HasFailure() && game) std::cerr << "program output:\n" << game->Output().toStdString();
  }

  TTestCompositor& Compositor() { return game->Compositor(); }
  TTestCompositor::TWindow& Main() { return game->MainWindow(); }
  QSize SurfaceSize() { return Main().Picture.size(); }

  void ClickOnWindow(QPointF position) {
    Compositor().MovePointer(Main(), position);
    Compositor().Press();
    Compositor().Release();
  }

  void ClickOnButton(const QRect& button) { ClickOnWindow(QRectF(button).center()); }

  TTestCompositor::TWindow* QuitQuestion() {
    TTestCompositor::TWindow* question = Compositor().FindWindow("끝내기");
    return question && question->Commits > 0 ? question : nullptr;
  }

  std::unique_ptr<TGameOnWayland> game;
};

TEST_F(TitleStripTest, NothingOnTheTitleBarMaximises) {
  ASSERT_EQ(SurfaceSize(), ClientSize + QSize(0, TTitleStrip::Height));
  // Each click is answered (a move, a minimise, or the quit question) before the next goes, as
  // a slow program would be cut off once its unread input filled the connection.
  const auto answers = [&] {
    return Main().MoveRequests + Main().MinimiseRequests + Main().MaximiseRequests;
  };
  const auto clickAnswered = [&](int x) {
    const int before = answers();
    ClickOnWindow(QPointF(x, StripMiddle));
    return game->WaitFor([&] { return answers() > before || QuitQuestion() != nullptr; });
  };
  // Whatever a desktop offers for it: a double click on the title...
  for (int click = 0; click < 2; ++click) ASSERT_TRUE(clickAnswered(100)) << "click " << click;
  // ...and a click at every few pixels along the bar, up to its close button at the right end.
  for (int x = 1; x < SurfaceSize().width() && !QuitQuestion(); x += 3)
    ASSERT_TRUE(clickAnswered(x)) << "no answer to a click at x = " << x;
  ASSERT_NE(QuitQuestion(), nullptr) << "no quit question";
  EXPECT_EQ(Main().MaximiseRequests, 0);
}

TEST_F(TitleStripTest, ButtonsMinimiseAndAskBeforeClosing) {
  ClickOnButton(TTitleStrip::MinimiseButtonRect(SurfaceSize().width()));
  EXPECT_TRUE(game->WaitFor([&] { return Main().MinimiseRequests == 1; })) << "not minimised";
  // The keys stay with the board: they take over at the bottom left, and the group there
  // comes alive.
  Compositor().Key(Qt::Key_Down);
  const QPoint bottomLeft(0, BoardHeight - 1);
  EXPECT_TRUE(game->WaitFor([&] { return game->Board().Frame(bottomLeft) != 0; }))
      << "the keys left the board";

  ClickOnButton(TTitleStrip::CloseButtonRect(SurfaceSize().width()));
  ASSERT_TRUE(game->WaitFor([&] { return QuitQuestion() != nullptr; })) << "no quit question";
  EXPECT_EQ(QuitQuestion()->Toplevel->parentToplevel(), Main().Toplevel);
  Compositor().Key(Qt::Key_Escape);  // No
  ASSERT_TRUE(game->WaitFor([&] { return Compositor().FindWindow("끝내기") == nullptr; }));
  EXPECT_EQ(game->Program().state(), QProcess::Running);
  // A button is pressed, not dragged.
  EXPECT_EQ(Main().MoveRequests, 0);
}

TEST_F(TitleStripTest, APressOnTheTitleLetsTheDesktopMoveTheWindow) {
  Compositor().MovePointer(Main(), QPointF(100, StripMiddle));
  Compositor().Press();
  EXPECT_TRUE(game->WaitFor([&] { return Main().MoveRequests == 1; })) << "no move asked for";
  Compositor().Release();
}

TEST_F(TitleStripTest, TitleShowsWhetherTheWindowIsActive) {
  // The group under the pointer animates, and so a picture follows each tick while active.
  const QPoint stone = game->Board().Groups().front().back();
  game->PointAtSquare(stone);
  ASSERT_TRUE(game->WaitFor([&] { return Main().Toplevel->activated(); }));
  ASSERT_TRUE(game->WaitForCommits(2));
  const auto title = [&] { return Main().Picture.pixel(300, 1); };
  const QRgb active = title();

  Compositor().GiveFocus(nullptr);
  EXPECT_TRUE(game->WaitFor([&] { return title() != active; })) << "still shown active";
  Compositor().GiveFocus(&Main());
  EXPECT_TRUE(game->WaitFor([&] { return title() == active; })) << "not shown active again";
}

// The game's standing objects as a screen reader finds them, one a line: a cell by its place alone,
// as the deal is new each time, and the program without its folder, which is new each time too.
std::string TreeOnTheBus(TDecorations decorations, const QString& last) {
  TAccessibilityBus bus;
  TGameOnWayland game(BOLVANE_BIN_DIR, 1, TScoreList(), decorations, bus.GameEnvironment());
  QStringList objects = bus.Objects(last);
  // News comes as the window is activated, whenever that is; the standing tree is compared.
  objects.removeIf([](const QString& object) { return object.startsWith("notification | "); });
  for (QString& object : objects) {
    const QString role = object.section(" | ", 0, 0);
    if (role == "table cell") object = role + " | " + object.section(" | ", 2);
    if (role == "application") object = object.section(" | ", 0, 1);
  }
  return objects.join('\n').toStdString();
}

// The window's own title bar comes after all that was there, which stays as it was.
TEST(TitleStripTreeTest, ScreenReadersFindTheTitleBarAfterAllElse) {
  const std::string strip =
      "text | Bolvane - 97년 12월. Orimdal! | \n"
      "push button | 최소화 | \n"
      "push button | 닫기 | ";
  const std::string without = TreeOnTheBus(TDecorations::ByServer, "프로그램 정보 (F1)");
  ASSERT_EQ(std::ranges::count(without, '\n'), 160) << without;
  EXPECT_EQ(TreeOnTheBus(TDecorations::ByClient, "닫기 | "), without + "\n" + strip);
}

// Where the compositor draws the title bar, or the player wants none, the window is the client
// area alone.
struct TNoStripCase {
  const char* Name;
  TDecorations Decorations;
  const char* Variable;
  QWaylandXdgToplevel::DecorationMode Mode;
};

class NoTitleStripTest : public ::testing::TestWithParam<TNoStripCase> {};

TEST_P(NoTitleStripTest, WindowIsTheClientAreaAlone) {
  QProcessEnvironment environment;
  if (GetParam().Variable) environment.insert(GetParam().Variable, "1");
  TGameOnWayland game(BOLVANE_BIN_DIR, 1, TScoreList(), GetParam().Decorations, environment);
  const QWaylandXdgToplevel& toplevel = *game.MainWindow().Toplevel;
  EXPECT_EQ(game.MainWindow().Picture.size(), ClientSize);
  EXPECT_EQ(toplevel.minSize(), ClientSize);
  EXPECT_EQ(toplevel.maxSize(), ClientSize);
  EXPECT_EQ(toplevel.decorationMode(), GetParam().Mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoTitleStripTest,
                         ::testing::Values(TNoStripCase{"ByCompositor", TDecorations::ByServer,
                                                        nullptr,
                                                        QWaylandXdgToplevel::ServerSideDecoration},
                                           TNoStripCase{"TurnedOff", TDecorations::ByClient,
                                                        "QT_WAYLAND_DISABLE_WINDOWDECORATION",
                                                        QWaylandXdgToplevel::ClientSideDecoration}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
