/*
 * Builds the game window, connects its timer, buttons and board area to handlers, loads the score
 * table at start and saves it on destruction. A press on the board only sets a flag for the
 * timer's tick to act on, while the start and score buttons change the state and redraw at once.
 * Drawing goes through the picture, whose callback presents the changes on the board area.
 * Activating the window or the application starts the timer; deactivating either, or opening the
 * quit or about box, stops it.
 */
#include "ui/main_form.h"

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
#include "ui/about_box.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/screen_centre.h"
#include "ui/screen_pb.h"

namespace {

constexpr int TickInterval = 70;  // ms
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 24;

QPalette BlackBackground(QPalette palette) {
  palette.setColor(QPalette::Window, Qt::black);
  return palette;
}

// The panel keeps the desktop's own colours under the black window.
QPalette DesktopColours() {
  QPalette palette = QGuiApplication::palette();
  // Marks every colour as set explicitly; otherwise the panel would inherit the window's black
  // background from its parent.
  palette.setResolveMask(~QPalette::ResolveMask(0));
  return palette;
}

void ReportNote(const std::optional<std::string>& note) {
  if (note) TApplication::ReportError(QString::fromStdString(*note));
}

}  // namespace

// The picture's callback uses ScreenPB, which is null until CreateComponents has run, so nothing
// may be drawn before then.
TMainForm::TMainForm(const QString& appDir, TRandom random)
    : AppDir(appDir),
      scoreStore_(FindScoreLocation(appDir.toStdString())),
      picture_(LoadTileSheet(appDir + TileSheetFileName),
               [this] { ScreenPB->Present(picture_.Changed()); }),
      random_(random),
      clickSound_(appDir + "click.wav") {
  setWindowTitle("Bolvane - 97년 12월. Orimdal!");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setPalette(BlackBackground(palette()));
  setAutoFillBackground(true);
  setFont(GulimFont(12));
  setFixedSize(ClientWidth, ClientHeight);
  // Must come before ConnectHandlers, which connects these widgets, and before NewGame, which
  // resets the score held in ScoreLabel.
  CreateComponents();
  ConnectHandlers();
  CentreOnScreen(*this);

  NewGame();
  AnimateSelection();
  LoadScores();
  Timer->start();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateComponents() {
  ScreenPB = new TScreenPB(picture_.BackBuffer(), this);
  ScreenPB->setGeometry(0, 0, TBoardPicture::Width, TBoardPicture::Height);
  Timer = new QTimer(this);
  Timer->setInterval(TickInterval);
  CreatePanel();
}

void TMainForm::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setGeometry(0, TBoardPicture::Height, ClientWidth, PanelHeight);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setAutoFillBackground(true);
  Panel1->setPalette(DesktopColours());

  ScoreLabel = new QLabel("0", Panel1);
  ScoreLabel->setGeometry(237, 5, 126, 21);
  ScoreLabel->setAlignment(Qt::AlignCenter);
  ScoreLabel->setFont(GulimFont(21, true));
  ScoreLabel->setAutoFillBackground(true);
  ScoreLabel->setBackgroundRole(QPalette::Button);

  // Buttons are 50 wide and placed 51 apart, which leaves one pixel between neighbours: 2, 53 and
  // 104 on the left, 497 and 548 on the right.
  AboutBtn = CreateButton(548, "...");
  ExitBtn = CreateButton(104, "끝");
  OptionBtn = CreateButton(497, "옵션");
  ScoreBtn = CreateButton(53, "점수");
  StartBtn = CreateButton(2, "시작");

  Bevel1 = new QFrame(Panel1);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(0, 0, ClientWidth, 2);
}

QToolButton* TMainForm::CreateButton(int x, const QString& caption) {
  auto* button = new QToolButton(Panel1);
  button->setText(caption);
  button->setAutoRaise(true);
  // A click on a button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, 4, ButtonWidth, ButtonHeight);
  return button;
}

void TMainForm::ConnectHandlers() {
  connect(Timer, &QTimer::timeout, this, &TMainForm::TickGame);
  connect(ScreenPB, &TScreenPB::Paint, this, &TMainForm::DrawBoard);
  connect(ScreenPB, &TScreenPB::MouseDown, this, &TMainForm::ScreenPBMouseDown);
  connect(StartBtn, &QToolButton::clicked, this, &TMainForm::StartBtnClick);
  connect(ScoreBtn, &QToolButton::clicked, this, &TMainForm::ScoreBtnClick);
  // Goes through closeEvent, so this button asks the same question as the title bar's.
  connect(ExitBtn, &QToolButton::clicked, this, &QWidget::close);
  connect(AboutBtn, &QToolButton::clicked, this, &TMainForm::AboutBtnClick);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive)
      FormActivate();
    else
      FormDeactivate();
  });
}

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QWidget::event(event);
}

// One activation can arrive twice, from event() and from the application's state. Starting a
// running timer merely begins its 70 ms anew.
void TMainForm::FormActivate() { Timer->start(); }

void TMainForm::FormDeactivate() { Timer->stop(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  if (closingWithoutQuestion_ || ConfirmQuit())
    event->accept();
  else
    event->ignore();
}

void TMainForm::CloseWithoutQuestion() {
  // Set before close(), which runs closeEvent before it returns and would otherwise open the
  // question.
  closingWithoutQuestion_ = true;
  close();
  // Ends the loops of open dialogs too; whoever opened them carries on as after a cancel.
  QCoreApplication::exit();
}

bool TMainForm::ConfirmQuit() {
  Timer->stop();
  const auto answer = QMessageBox::question(this, "끝내기", "정말 끝내시려우..?",
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  // Yes leaves the timer stopped, since the window is going; any other answer starts it again.
  if (answer == QMessageBox::Yes) return true;
  Timer->start();
  return false;
}

// Runs inside the destructor, where an escaping exception would end the program, so a failed save
// becomes a message and a signal.
void TMainForm::FormDestroy() {
  try {
    SaveScores();
  } catch (const std::exception& error) {
    const QString message = QString::fromStdString(error.what());
    // After a signal (a logout, say) no one may be there to close a box.
    if (closingWithoutQuestion_)
      TApplication::ReportError(message);
    else
      TApplication::ShowError(message);
    emit SaveFailed();
  }
}

void TMainForm::StartBtnClick() {
  NewGame();
  DrawBoard();
}

void TMainForm::ScoreBtnClick() {
  Flags.ShowingScores = true;
  DrawScores();
}

void TMainForm::AboutBtnClick() {
  Timer->stop();
  {
    // The inner scope destroys the box before the timer starts again.
    TAboutBox box(this);
    box.exec();
  }
  Timer->start();
}

// The removal waits for the tick. As this is a flag and not a count, two presses before one tick
// act as one. While the table is shown, the board is not drawn over it.
void TMainForm::ScreenPBMouseDown() {
  Flags.MouseClicked = true;
  if (!Flags.ShowingScores) DrawBoard();
}

// Changes the state only, and callers draw afterwards. Clearing ShowingScores lets the tick get
// past the table and play on.
void TMainForm::NewGame() {
  DealBoard(Board, random_);
  RunningScore().Reset();
  Flags.ShowingScores = false;
}

void TMainForm::DrawBoard() { picture_.DrawBoard(Board); }

void TMainForm::AnimateSelection() { picture_.AnimateSelection(Board); }

void TMainForm::DrawScores() { picture_.DrawScores(ScoreList); }

void TMainForm::LoadScores() { ReportNote(scoreStore_.Load(ScoreList)); }

// A save can end in two ways besides plain success: a returned note goes to the terminal, while an
// exception passes to the caller.
void TMainForm::SaveScores() { ReportNote(scoreStore_.Save(ScoreList)); }
