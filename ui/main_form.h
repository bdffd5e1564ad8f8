// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "drawing/board_picture.h"
#include "game/board.h"
#include "game/deal.h"
#include "scores/table/score_list.h"
#include "scores/table/score_store.h"
#include "ui/board_narration.h"
#include "ui/click_sound.h"
#include "ui/keyboard_position.h"
#include "ui/program_folder.h"
#include "ui/running_score.h"
#include "ui/timer_control.h"

class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class TScreenPB;

struct TGameFlags {
  bool ShowingScores = false;    // the table is shown and play is frozen
  bool MouseClicked = false;     // a press waits for the next tick
  bool ClickBeforeDeal = false;  // the waiting press was made before the last new deal
  int LastCol = 0;               // board position under the pointer at the last tick
  int LastRow = 0;
};

// Members by file: main_form.cpp (creation, window events, buttons' handlers, scores),
// panel_buttons.cpp (the buttons), game_tick.cpp (the tick and the pointer it follows),
// keyboard_play.cpp (keys on the board), accessible_names.cpp (what screen readers find).
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = TBoardPicture::Width;
  static constexpr int PanelHeight = 30;
  static constexpr int ClientHeight = TBoardPicture::Height + PanelHeight;

  // Throws when the tile sheet can't be loaded; the score file is then left untouched.
  explicit TMainForm(const TGameFolders& folders, TRandom random = TRandom());
  ~TMainForm() override;

  void TickGame();

  // Closes the window at once, without the quit question, and ends every dialog that is open;
  // the table is saved as at any close.
  void CloseWithoutQuestion();

  // The display went away and Qt ends the program once this returns; nothing here calls on the
  // display. A name being typed goes in as at a signal, the table is saved, and the terminal
  // is told where it is.
  void DisplayLost();

  TBoard Board;
  TScoreList ScoreList;
  TGameFlags Flags;

  TScreenPB* ScreenPB = nullptr;
  QTimer* Timer = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* ScoreLabel = nullptr;
  QToolButton* AboutBtn = nullptr;
  QToolButton* ExitBtn = nullptr;
  QToolButton* OptionBtn = nullptr;
  QToolButton* ScoreBtn = nullptr;
  QToolButton* StartBtn = nullptr;
  QFrame* Bevel1 = nullptr;

  const QImage& BackBuffer() const { return picture_.BackBuffer(); }
  const TBoardNarration& Narration() const { return narration_; }

 signals:
  // The table could not be saved when the window went; the message has been given.
  void SaveFailed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateComponents();
  void CreatePanel();
  void CreateButtons();
  void GiveButtonsKeys();
  void OrderPanelLeftToRight();
  void ConnectHandlers();
  void CreateKeyboardPlay();
  static void InstallAccessibleParts();
  void NameForScreenReaders();

  // Where Qt hands control to the program: what a handler raises ends its event there and goes
  // to ShowError.
  template <class Handler>
  void Handle(Handler handler);
  std::function<void()> Handled(void (TMainForm::*handler)());
  void ScreenPBPaint();
  // The application's error handler, with the timer off while its box is up.
  void ShowError(const QString& message);

  void FormActivate();
  void FormDeactivate();
  void FormDestroy();
  void StartBtnClick();
  void ScoreBtnClick();
  void AboutBtnClick();
  void ScreenPBMouseDown();
  void ScreenPBArrowKey(TDirection direction);
  bool ConfirmQuit();

  void NewGame();
  void DrawBoard();
  void AnimateSelection();
  void DrawScores();
  void LoadScores();
  void SaveScores();

  TRunningScore RunningScore() const { return TRunningScore(*ScoreLabel); }
  std::optional<QPoint> PointerPosition() const;
  void FocusFollowsMouse(int col, int row);
  bool KeyboardStoneUnmarked(int col, int row) const;
  void HandleClick(int col, int row);
  void EndGame(GameEnd end);
  void EnterScore();

  std::filesystem::path AppDir;
  TScoreLocation scoreLocation_;
  TScoreStore scoreStore_;
  bool closingWithoutQuestion_ = false;
  std::optional<TTimerControl> timerControl_;
  TBoardPicture picture_;
  TRandom random_;
  TClickSound clickSound_;
  TKeyboardPosition keyboard_{Board};
  TBoardNarration narration_{Board, keyboard_, Flags.ShowingScores};
};
