// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "drawing/board_picture.h"
#include "game/deal.h"
#include "scores/table/score_location.h"
#include "session/play_session.h"
#include "session/session_listener.h"
#include "ui/access/board_narration.h"
#include "ui/program/program_folder.h"
#include "ui/sound/click_sound.h"
#include "ui/window/timer_control.h"

class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class TScreenPB;

// The window of a play session: it hands the session the pointer, the presses, the keys and the
// typed name, and draws, sounds and narrates what the session tells.
// Members by file: main_form.cpp (creation, window events, buttons' handlers, scores),
// panel_buttons.cpp (the buttons), game_tick.cpp (the tick and what the session tells of it),
// keyboard_play.cpp (keys on the board), accessible_names.cpp (what screen readers find).
class TMainForm : public QWidget, private TSessionListener {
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

  TPlaySession& Session() { return session_; }
  const TPlaySession& Session() const { return session_; }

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
  void RunReportingErrors(Handler handler);
  std::function<void()> ReportingErrors(void (TMainForm::*handler)());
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

  void DrawBoard();
  void AnimateSelection();
  void DrawScores();
  void LoadScores();
  void SaveScores();

  std::optional<TPixel> PointerPosition() const;

  void ScoreChanged(int score) override;
  void Dealt() override;
  void Pressed() override;
  void MarkMoved() override;
  void KeysMoved() override;
  void Removed(int stones, int points, int score) override;
  void Settled() override;
  void Ended(GameEnd end, int bonus, int score) override;
  void Abandoned(int score) override;
  std::string AskName(int score) override;
  void EntrySaved(const std::optional<std::string>& note) override;
  void EntryNotSaved(const std::string& message) override;
  void TableShown() override;
  void TableStillShown() override;
  void BoardChanged() override;
  void Ticked() override;

  std::filesystem::path AppDir;
  TScoreLocation scoreLocation_;
  bool closingWithoutQuestion_ = false;
  std::optional<TTimerControl> timerControl_;
  TBoardPicture picture_;
  TClickSound clickSound_;
  TPlaySession session_;
  TBoardNarration narration_{session_.Board, session_.Keyboard(), session_.Flags.ShowingScores};
};
