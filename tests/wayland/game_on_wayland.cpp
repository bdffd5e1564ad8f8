// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/game_on_wayland.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <stdexcept>

#include "drawing/tile_sheet.h"
#include "scores/table/score_file.h"
#include "tests/support/score_file_io.h"
#include "tests/support/score_label_picture.h"

namespace {

constexpr const char* MainTitle = "Bolvane - 97년 12월. Orimdal!";
constexpr int TickMs = 70;
// In logical client pixels; at scale 2 ScoreLabel() cuts out 252 x 42 buffer pixels from (474,
// 812).
const QRect ScoreLabelRect(237, 406, 126, 21);

// QFile::copy does not overwrite, so a file already in the folder makes this throw. The
// permissions are set as well because `bolvane` must be executable.
void CopyInto(const QString& file, const QString& folder) {
  const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
  if (!QFile::copy(file, target)) throw std::runtime_error("cannot copy " + file.toStdString());
  QFile::setPermissions(target, QFile::permissions(file));
}

}  // namespace

// Sets things up in the order they depend on each other: the files, the compositor with its
// socket, then the program that connects to it. When it returns, the main window has been found.
TGameOnWayland::TGameOnWayland(const QString& programDir, int scale, const TScoreList& scores,
                               TTestCompositor::TDecorations decorations,
                               const QProcessEnvironment& extraEnvironment) {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
  const QDir dir(dir_.path());
  for (const char* folder : {"game", "runtime", "home", "labels"}) dir.mkpath(folder);
  // The XDG rules want the runtime folder open to its owner alone.
  QFile::setPermissions(dir.filePath("runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  for (const char* file : {"bolvane", "stone.bll", "click.wav"})
    CopyInto(QDir(programDir).filePath(file), GameDir());
  CopyInto(QDir(programDir).filePath("stone.bll"), dir.filePath("labels"));
  SaveTable(scores, std::filesystem::path(GameDir().toStdString()) / ScoreFileName);
  tileSheet_ = LoadTileSheet(QDir(GameDir()).filePath("stone.bll"));

  // The compositor makes its socket in this process's runtime folder, named after the folder.
  qputenv("XDG_RUNTIME_DIR", dir.filePath("runtime").toUtf8());
  // The temporary folder's name is unique, so games running side by side get different sockets.
  const QString socketName = "wayland-" + dir.dirName();
  compositor_ = std::make_unique<TTestCompositor>(socketName, scale, decorations);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Settings of the desktop the tests run on must not reach the program: a scale factor would add
  // to the output's, and XDG_DATA_HOME would lead past the HOME set below.
  for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XDG_DATA_HOME",
                           "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION"})
    env.remove(name);
  env.insert("QT_QPA_PLATFORM", "wayland");
  env.insert("WAYLAND_DISPLAY", socketName);
  env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
  env.insert("HOME", dir.filePath("home"));
  // Comes after the removals and the settings above, so a test can put back a variable such as
  // QT_WAYLAND_DISABLE_WINDOWDECORATION or replace one.
  env.insert(extraEnvironment);
  // In the sanitizer build: Qt Multimedia now and then leaves a cycle of its sound objects at
  // exit after many clicks. What this test checks is the play over the protocol; the window
  // tests look for the game's own leaks.
  if (env.contains("ASAN_OPTIONS"))
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
  program_.setProcessEnvironment(env);
  program_.setWorkingDirectory(dir.filePath("home"));
  program_.setProcessChannelMode(QProcess::MergedChannels);
  // A file can be read at any time, also after the program has ended, and does not fill up as an
  // unread pipe would.
  program_.setStandardOutputFile(dir.filePath("program.log"));
  program_.start(QDir(GameDir()).filePath("bolvane"), {});

  WaitFor(
      [this] {
        // The compositor owns the window, so this pointer holds only while the window is open. The
        // order of the checks below matters, as Board() reads the window's picture.
        mainWindow_ = compositor_->FindWindow(MainTitle);
        return mainWindow_ && mainWindow_->Commits > 0 && Board().AllSquaresKnown();
      },
      StartMs);
  if (!mainWindow_) throw std::runtime_error("no main window: " + Output().toStdString());
}

TGameOnWayland::~TGameOnWayland() {
  // Runs before the members are destroyed, so the program is gone before its compositor and its
  // folder.
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished();
  }
}

QString TGameOnWayland::Output() const {
  QFile log(QDir(dir_.path()).filePath("program.log"));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Where the compositor draws no decorations the program draws its own around the client area,
// with equal borders left, right and below and the title bar above.
QPoint TGameOnWayland::ClientOrigin() const {
  // A 611 x 460 surface has borders of (611 - 601) / 2 = 5 and the client area at (5, 460 - 431 -
  // 5) = (5, 24). Without borders, 601 x 450 gives (0, 19).
  const QSize surface = mainWindow_->Picture.size() / compositor_->Scale();
  const int border = (surface.width() - ClientWidth) / 2;
  return QPoint(border, surface.height() - ClientHeight - border);
}

QImage TGameOnWayland::ClientPicture() const {
  const int scale = compositor_->Scale();
  return mainWindow_->Picture.copy(
      QRect(ClientOrigin() * scale, QSize(ClientWidth, ClientHeight) * scale));
}

QImage TGameOnWayland::LogicalClientPicture() const {
  const QImage picture = ClientPicture();
  const int scale = compositor_->Scale();
  QImage logical(ClientWidth, ClientHeight, QImage::Format_RGB32);
  // Takes the top left pixel of each block, (20, 6) for (10, 3) at scale 2, without averaging, so
  // the colours stay exact.
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x)
      logical.setPixel(x, y, picture.pixel(x * scale, y * scale));
  return logical;
}

// A snapshot of the latest picture: to see a change, a test has to call this again.
TSeenBoard TGameOnWayland::Board() const { return TSeenBoard(LogicalClientPicture(), tileSheet_); }

QImage TGameOnWayland::ScoreLabel() const {
  const int scale = compositor_->Scale();
  return ClientPicture().copy(
      QRect(ScoreLabelRect.topLeft() * scale, ScoreLabelRect.size() * scale));
}

QImage TGameOnWayland::ExpectedScoreLabel(const QString& text) {
  QImage picture =
      ScoreLabelPicture(QDir(dir_.path()).filePath("labels") + "/", text, compositor_->Scale());
  // At ratio 1 the image is measured in buffer pixels, like ScoreLabel().
  picture.setDevicePixelRatio(1);
  return picture;
}

// The compositor counts from the surface's corner, title bar included, hence the shift by
// ClientOrigin().
void TGameOnWayland::PointAt(QPointF client) {
  compositor_->MovePointer(*mainWindow_, QPointF(ClientOrigin()) + client);
}

void TGameOnWayland::ClickAt(QPointF client) {
  // The move goes first, as a press carries no position and lands where the pointer is.
  PointAt(client);
  compositor_->Press();
  compositor_->Release();
}

bool TGameOnWayland::WaitFor(const std::function<bool()>& condition, int ms) {
  // The compositor lives in this process, so the program's requests are handled only while events
  // are processed; a plain sleep would stall both.
  return QTest::qWaitFor(condition, ms);
}

// Goes by the clock, not by ticks seen: 5 ticks are 350 ms, in which a loaded machine may run
// fewer.
void TGameOnWayland::LetTicksPass(int ticks) { QTest::qWait(ticks * TickMs); }

bool TGameOnWayland::WaitForCommits(int commits) {
  // Fixed before the wait starts: at 12 commits, a call with 2 waits for the 14th.
  const int target = mainWindow_->Commits + commits;
  return WaitFor([this, target] { return mainWindow_->Commits >= target; });
}
