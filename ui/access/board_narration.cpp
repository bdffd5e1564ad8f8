// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/board_narration.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "drawing/shown_name.h"
#include "game/board_geometry.h"
#include "scores/table/score_list.h"
#include "session/keyboard_position.h"

namespace {

// Enough for a reader that lags far behind; older ones go.
constexpr std::size_t KeptNotifications = 10;

}  // namespace

TBoardNarration::TBoardNarration(const TBoard& board, const TKeyboardPosition& keyboard,
                                 const bool& frozen)
    : board_(board), keyboard_(keyboard), frozen_(frozen) {}

void TBoardNarration::Attach(QWidget& boardArea, QWidget& window) {
  boardArea_ = &boardArea;
  window_ = &window;
  boardArea.installEventFilter(this);
  window.installEventFilter(this);
}

// In the order of the tile sheet's rows, by shape and colour as the stones are drawn.
QString TBoardNarration::LookName(int color) {
  static const std::array<const char*, SheetColors> names = {
      "빨간 동그라미", "파란 네모", "노란 마름모", "초록 세모",
      "하늘색 육각형", "보라 별",   "흰 십자",
  };
  if (color < 0 || color >= SheetColors) return "빈 칸";
  return names[color];
}

// Under the score table no group can be removed, so none is offered.
QString TBoardNarration::CellName(TBoardPosition at) const {
  const QString look = LookName(board_[at.Col][at.Row].Color);
  if (frozen_ || !board_[at.Col][at.Row].HasStone()) return look;
  return QString("%1, 이어진 돌 %2개").arg(look).arg(board_.GroupSize(at));
}

QString TBoardNarration::CellDescription(TBoardPosition at) {
  return QString("%1행 %2열").arg(at.Row + 1).arg(at.Col + 1);
}

TBoardPosition TBoardNarration::Focus() const { return keyboard_.Position(); }

QString TBoardNarration::Help() {
  return "같은 색 돌이 이어진 무리를 없애면 그 수의 제곱만큼 점수를 얻습니다. 화살표 키로 돌을 "
         "고르고 스페이스나 엔터 키로 없앱니다.";
}

void TBoardNarration::Add(const QString& news) {
  if (!pending_.isEmpty()) pending_ += ' ';
  pending_ += news;
}

QString TBoardNarration::TakePending() { return std::exchange(pending_, QString()); }

void TBoardNarration::Start() { TellCellChanges(false); }

void TBoardNarration::BoardChanged() {
  if (!boardArea_) return;
  // Reading 150 cells anew is for a reader that listens.
  if (QAccessible::isActive()) TellCellChanges(true);
  const bool sameCell = BoardHasFocus() && toldFocus_ == Focus();
  if (sameCell && !pending_.isEmpty())
    Add(CellName(Focus()) + ". " + CellDescription(Focus()) + ".");
  Announce();
  if (!sameCell) FocusMoved();
}

void TBoardNarration::FocusMoved() {
  if (!BoardHasFocus()) return;
  toldFocus_ = Focus();
  Send(QAccessible::Focus, Focus());
}

void TBoardNarration::MarkMoved() {
  if (BoardHasFocus() && toldFocus_ != Focus()) FocusMoved();
}

void TBoardNarration::TellCellChanges(bool send) {
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TBoardPosition at{col, row};
      QString& told = names_[CellIndex(at)];
      const QString now = CellName(at);
      if (told == now) continue;
      told = now;
      if (send) Send(QAccessible::NameChanged, at);
    }
}

void TBoardNarration::Announce() {
  if (pending_.isEmpty() || !window_ || !window_->isActiveWindow()) return;
  told_ = std::exchange(pending_, QString());
  // Never drawn: it is there for screen readers alone.
  auto* notification = new QWidget(window_);
  notification->setObjectName(NotificationName);
  notification->setAccessibleName(told_);
  notifications_.push_back(notification);
  if (notifications_.size() > KeptNotifications) {
    delete notifications_.front();
    notifications_.pop_front();
  }
  QAccessibleEvent event(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

// Back on the board: its focused cell unless that was told since, then any news held while the
// window was away.
void TBoardNarration::ReturnedToBoard() {
  MarkMoved();
  Announce();
}

bool TBoardNarration::BoardHasFocus() const { return boardArea_ && boardArea_->hasFocus(); }

void TBoardNarration::Send(int type, TBoardPosition at) {
  QAccessibleEvent event(boardArea_, static_cast<QAccessible::Event>(type));
  event.setChild(CellIndex(at));
  QAccessible::updateAccessibility(&event);
}

bool TBoardNarration::eventFilter(QObject* watched, QEvent* event) {
  // After the event's own handling, which for the board area names the whole table.
  if (watched == boardArea_ && event->type() == QEvent::FocusIn) {
    toldFocus_.reset();
    QMetaObject::invokeMethod(this, &TBoardNarration::ReturnedToBoard, Qt::QueuedConnection);
  }
  if (watched == window_ && event->type() == QEvent::WindowActivate)
    QMetaObject::invokeMethod(this, &TBoardNarration::Announce, Qt::QueuedConnection);
  return false;
}

QString TBoardNarration::Removal(int stones, int points, int score) {
  return QString("돌 %1개를 없애 %2점. 점수 %3.").arg(stones).arg(points).arg(score);
}

QString TBoardNarration::Ending(GameEnd end, int bonus, int score) {
  const QString how = end == GameEnd::Cleared
                          ? QString("판을 다 비웠습니다. 보너스 %1점.").arg(bonus)
                          : QString("더 없앨 무리가 없습니다.");
  return QString("%1 게임 끝, 점수 %2.").arg(how).arg(score);
}

QString TBoardNarration::Abandoned(int score) {
  return QString("점수표를 보아 게임 끝, 점수 %1. 새 게임은 시작(Ctrl+N).").arg(score);
}

QString TBoardNarration::NewGame() { return "새 게임입니다. " + Help(); }

QString TBoardNarration::ScoreTable(const TScoreList& scores) {
  QStringList lines;
  for (std::size_t rank = 0; rank < scores.Cells.size(); ++rank) {
    const TScoreCell& cell = scores.Cells[rank];
    const QString name = cell.Name.empty() ? "이름 없음" : ShownName(cell.Name);
    // In one pass: a name holding "%1" stays what it is.
    lines << QString("%1위 %2 %3점")
                 .arg(QString::number(rank + 1), name, QString::number(cell.Score));
  }
  return "점수표: " + lines.join(", ") + ".";
}
