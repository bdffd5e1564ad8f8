// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <exception>
#include <optional>
#include <string>

#include "drawing/tile_sheet.h"
#include "ui/program/application.h"
#include "ui/program/qt_edge.h"
#include "ui/texts/message_texts.h"
#include "ui/texts/window_texts.h"
#include "ui/window/about_box.h"
#include "ui/window/fonts.h"
#include "ui/window/name_prompt.h"
#include "ui/window/quit_question.h"
#include "ui/window/running_score.h"
#include "ui/window/screen_centre.h"
#include "ui/window/screen_pb.h"

namespace {

// Builds the game window, routes its events and ties the timer, the session, the picture and the
// score file together. The timer, the board and the buttons call short handlers that pass on to
// the session, which answers through the listener's overrides; drawing then goes to the picture,
// which has the board widget present what changed. Handlers wrapped by ReportingErrors turn an
// exception into an error box. Widgets must exist before they are connected, and the timer starts
// last.
constexpr int TickInterval = 70;  // ms

QPalette BlackBackground(QPalette palette) {
  palette.setColor(QPalette::Window, Qt::black);
  return palette;
}

// The panel keeps the desktop's own colours under the black window.
QPalette DesktopColours() {
  QPalette palette = QGuiApplication::palette();
  // Marks every colour role as set on purpose, so that the panel inherits none of the window's
  // black.
  palette.setResolveMask(~QPalette::ResolveMask(0));
  return palette;
}

void ReportNote(const std::optional<std::string>& note) {
  if (note) TApplication::ReportError(QString::fromStdString(*note));
}

}  // namespace

// When loading the tile sheet throws, the destructor does not run, and so nothing is saved over
// the score file.
TMainForm::TMainForm(const TGameFolders& folders, TRandom random)
    : AppDir(folders.AppDir),
      scoreLocation_(FindScoreLocation(folders.AppDir, folders.DataDir)),
      picture_(LoadTileSheet(folders.DataDir / TileSheetFileName)),
      clickSound_(folders.DataDir / ClickSoundFileName),
      session_(scoreLocation_, random, *this) {
  InstallAccessibleParts();
  setWindowTitle(TWindowTexts::Title());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setPalette(BlackBackground(palette()));
  setAutoFillBackground(true);
  setFont(GulimFont(12));
  setFixedSize(ClientWidth, ClientHeight);
  CreateComponents();
  ConnectHandlers();
  CreateKeyboardPlay();
  NameForScreenReaders();
  CentreOnScreen(*this);

  narration_.Start();
  AnimateSelection();
  LoadScores();
  // Last, so that the first tick finds the widgets connected and the scores already asked for.
  Timer->start();
}

// The body runs while the session and the child widgets still exist, which saving and a possible
// error box need.
TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateComponents() {
  ScreenPB = new TScreenPB(picture_.BackBuffer(), this);
  ScreenPB->setGeometry(0, 0, TBoardPicture::Width, TBoardPicture::Height);
  Timer = new QTimer(this);
  Timer->setInterval(TickInterval);
  // The control needs the timer, so the optional stays empty until here; activation, dialogs and
  // closing all rely on its being filled.
  timerControl_.emplace(*Timer);
  CreatePanel();
}

void TMainForm::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setGeometry(0, TBoardPicture::Height, ClientWidth, PanelHeight);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setAutoFillBackground(true);
  Panel1->setPalette(DesktopColours());

  ScoreLabel = new QLabel(Panel1);
  ShowRunningScore(*ScoreLabel, session_.RunningScore);
  ScoreLabel->setGeometry(237, 5, 126, 21);
  ScoreLabel->setAlignment(Qt::AlignCenter);
  ScoreLabel->setFont(GulimFont(21, true));
  ScoreLabel->setAutoFillBackground(true);
  ScoreLabel->setBackgroundRole(QPalette::Button);

  CreateButtons();

  Bevel1 = new QFrame(Panel1);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(0, 0, ClientWidth, 2);
  // Needs every part in its place, since it sorts them by x: the bevel at 0, the buttons at 2, 53
  // and 104, the score at 237, then the buttons at 497 and 548.
  OrderPanelLeftToRight();
}

// Only once every widget exists: each of these reaches some of them.
void TMainForm::ConnectHandlers() {
  picture_.SetPresent([this] { ScreenPB->Present(picture_.Changed()); });
  connect(Timer, &QTimer::timeout, this, ReportingErrors(&TMainForm::TickGame));
  connect(ScreenPB, &TScreenPB::Paint, this, &TMainForm::ScreenPBPaint);
  connect(ScreenPB, &TScreenPB::MouseDown, this, ReportingErrors(&TMainForm::ScreenPBMouseDown));
  connect(StartBtn, &QToolButton::clicked, this, ReportingErrors(&TMainForm::StartBtnClick));
  connect(ScoreBtn, &QToolButton::clicked, this, ReportingErrors(&TMainForm::ScoreBtnClick));
  // Not wrapped as the others are: closeEvent does its own error reporting.
  connect(ExitBtn, &QToolButton::clicked, this, &QWidget::close);
  connect(AboutBtn, &QToolButton::clicked, this, ReportingErrors(&TMainForm::AboutBtnClick));
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive)
      FormActivate();
    else
      FormDeactivate();
  });
}

template <class Handler>
void TMainForm::RunReportingErrors(Handler handler) {
  CatchAtQtEdge(handler, [this](const QString& message) { ShowError(message); });
}

// Gives back a closure for connect to call later. It holds the bare `this`, so each connection
// also names this window as its context and ends with it.
std::function<void()> TMainForm::ReportingErrors(void (TMainForm::*handler)()) {
  return [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); };
}

void TMainForm::ShowError(const QString& message) {
  // After a signal (a logout, say) no one may be there to close a box.
  if (closingWithoutQuestion_) {
    TApplication::ReportError(message);
    return;
  }
  const TTimerControl::TPauseForDialog box(*timerControl_,
                                           TTimerControl::TPauseForDialog::TAfter::Restore);
  TApplication::ShowError(message);
}

void TMainForm::ScreenPBPaint() {
  // A box must not open inside a paint: the error is shown once the paint is over.
  CatchAtQtEdge([this] { DrawBoard(); },
                [this](const QString& message) {
                  // The message is captured by copy, since the lambda runs from the event loop,
                  // after the reference has gone.
                  QMetaObject::invokeMethod(
                      this, [this, message] { ShowError(message); }, Qt::QueuedConnection);
                });
}

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
  const bool handled = QWidget::event(event);
  // Here the window's paints are over, and a present can follow one that the system asked for.
  if (event->type() == QEvent::UpdateRequest) ScreenPB->FinishSystemPaint();
  return handled;
}

void TMainForm::FormActivate() { timerControl_->Activate(); }

void TMainForm::FormDeactivate() { timerControl_->Deactivate(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  // Refused at first, so that a No, or an exception from the question, leaves the window open;
  // only getting to the end accepts.
  event->ignore();
  RunReportingErrors([&] {
    if (!closingWithoutQuestion_ && !ConfirmQuit()) return;
    timerControl_->Close();
    event->accept();
  });
}

void TMainForm::CloseWithoutQuestion() {
  // Set before close(), which runs closeEvent at once; there the flag skips the question, and
  // ShowError opens no box from now on.
  closingWithoutQuestion_ = true;
  close();
  // Ends the loops of open dialogs too; whoever opened them carries on as after a cancel.
  QCoreApplication::exit();
}

void TMainForm::DisplayLost() {
  if (const auto* prompt = findChild<TNamePrompt*>())
    session_.EnterScore(prompt->Name().toStdString());
  const QString file = QString::fromStdString(scoreLocation_.SaveTo.string());
  // Both outcomes go to ReportError rather than ShowError, whose box would need the display.
  try {
    SaveScores();
    TApplication::ReportError(TMessageTexts::SavedAfterDisplayLoss(file));
  } catch (const std::exception& error) {
    TApplication::ReportError(QString::fromStdString(error.what()));
    TApplication::ReportError(TMessageTexts::NotSavedAfterDisplayLoss());
  }
}

bool TMainForm::ConfirmQuit() {
  // A named object, so that the pause lasts until the answer is in and not just for this
  // statement.
  const TTimerControl::TPauseForDialog question(*timerControl_);
  return AskToQuit(this) == QMessageBox::Yes;
}

void TMainForm::FormDestroy() {
  // No tick under the error box below, nor in a window that is going.
  FormDeactivate();
  // This runs inside the destructor, where an escaping exception would end the program.
  try {
    SaveScores();
  } catch (const std::exception& error) {
    ShowError(QString::fromStdString(error.what()));
    emit SaveFailed();
  }
}

void TMainForm::StartBtnClick() { session_.NewGame(); }

void TMainForm::ScoreBtnClick() { session_.ShowScores(); }

void TMainForm::AboutBtnClick() {
  const TTimerControl::TPauseForDialog dialog(*timerControl_);
  TAboutBox box(this);
  box.exec();
}

// Serves the mouse and, through CreateKeyboardPlay, the press keys. No position is passed along:
// TickGame hands the session the pointer at each tick.
void TMainForm::ScreenPBMouseDown() { session_.Press(); }

void TMainForm::DrawBoard() { picture_.DrawBoard(session_.Board); }

void TMainForm::AnimateSelection() { picture_.AnimateSelection(session_.Board); }

void TMainForm::DrawScores() { picture_.DrawScores(session_.ScoreList); }

void TMainForm::LoadScores() { ReportNote(session_.LoadScores()); }

void TMainForm::SaveScores() { ReportNote(session_.SaveScores()); }

void TMainForm::EntrySaved(const std::optional<std::string>& note) { ReportNote(note); }
