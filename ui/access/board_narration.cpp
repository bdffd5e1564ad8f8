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
#include "ui/texts/narration_texts.h"

namespace {

// Enough for a reader that lags far behind; older ones go.
constexpr std::size_t KeptNotifications = 10;

}  // namespace

// All three are references read at the time of each question, so a change of `frozen` shows
// without a call; they must outlive this object.
TBoardNarration::TBoardNarration(const TBoard& board, const TKeyboardPosition& keyboard,
                                 const bool& frozen)
    : board_(board), keyboard_(keyboard), frozen_(frozen) {}

void TBoardNarration::Attach(QWidget& boardArea, QWidget& window) {
  boardArea_ = &boardArea;
  window_ = &window;
  // Both widgets report to eventFilter, which tells them apart by address.
  boardArea.installEventFilter(this);
  window.installEventFilter(this);
}

static_assert(TNarrationTexts::StoneLookCount == SheetColors, "a look for each row of the sheet");

QString TBoardNarration::LookName(int color) {
  // Any number without a row in the sheet reads as an empty cell, so callers may pass an empty
  // position's color.
  if (color < 0 || color >= SheetColors) return TNarrationTexts::EmptyCell();
  return TNarrationTexts::StoneLook(color);
}

// Under the score table no group can be removed, so none is offered.
QString TBoardNarration::CellName(TBoardPosition at) const {
  const QString look = LookName(board_[at.Col][at.Row].Color);
  if (frozen_ || !board_[at.Col][at.Row].HasStone()) return look;
  return TNarrationTexts::GroupOf(look, board_.GroupSize(at));
}

QString TBoardNarration::CellDescription(TBoardPosition at) {
  // Counted from 1 for the listener: column 0, row 0 is told as 1 and 1.
  return TNarrationTexts::Position(at.Row + 1, at.Col + 1);
}

TBoardPosition TBoardNarration::Focus() const { return keyboard_.Position(); }

void TBoardNarration::Add(const QString& news) {
  if (!pending_.isEmpty()) pending_ += ' ';
  pending_ += news;
}

// Leaves nothing pending, so Announce won't tell the same news again.
QString TBoardNarration::TakePending() { return std::exchange(pending_, QString()); }

void TBoardNarration::Start() {
  // Fills names_ without sending, or the first change of the board would report each cell as new.
  TellCellChanges(false);
  Add(TNarrationTexts::NewGame());
}

void TBoardNarration::BoardChanged() {
  if (!boardArea_) return;
  // Reading 150 cells anew is for a reader that listens.
  if (QAccessible::isActive()) TellCellChanges(true);
  // The reader has already heard this cell as the focus. Its new text then joins the news instead
  // of being sent as another focus event.
  const bool sameCell = BoardHasFocus() && toldFocus_ == Focus();
  if (sameCell && !pending_.isEmpty())
    Add(TNarrationTexts::Cell(CellName(Focus()), CellDescription(Focus())));
  // The news goes first, so the focused cell is heard after what happened to the board.
  Announce();
  if (!sameCell) FocusMoved();
}

void TBoardNarration::FocusMoved() {
  if (!BoardHasFocus()) return;
  // Noted before sending; MarkMoved compares with it to keep the same cell from being told twice.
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
      // One slot a cell, under the same index as in the accessible table. While no reader listens
      // the slots stay old, and the next call with one compares against them.
      QString& told = names_[CellIndex(at)];
      const QString now = CellName(at);
      if (told == now) continue;
      told = now;
      if (send) Send(QAccessible::NameChanged, at);
    }
}

void TBoardNarration::Announce() {
  // News for a window that isn't active stays in pending_; eventFilter calls this again when the
  // window is activated.
  if (pending_.isEmpty() || !window_ || !window_->isActiveWindow()) return;
  told_ = std::exchange(pending_, QString());
  // Never drawn: it is there for screen readers alone.
  auto* notification = new QWidget(window_);
  notification->setObjectName(NotificationName);
  notification->setAccessibleName(told_);
  notifications_.push_back(notification);
  // The eleventh piece removes the first. Deleting the widget also takes it off its parent, so the
  // window won't delete it again.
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
  // The focus goes before the news here. FocusIn has cleared toldFocus_, so the cell is told
  // unless FocusMoved did so while this call was queued.
  MarkMoved();
  Announce();
}

bool TBoardNarration::BoardHasFocus() const { return boardArea_ && boardArea_->hasFocus(); }

void TBoardNarration::Send(int type, TBoardPosition at) {
  // Uses boardArea_ unchecked: callers come here only once Attach has set it.
  QAccessibleEvent event(boardArea_, static_cast<QAccessible::Event>(type));
  // Qt passes this number to the table's child(), so both sides must count cells by CellIndex.
  event.setChild(CellIndex(at));
  QAccessible::updateAccessibility(&event);
}

bool TBoardNarration::eventFilter(QObject* watched, QEvent* event) {
  // After the event's own handling, which for the board area names the whole table.
  if (watched == boardArea_ && event->type() == QEvent::FocusIn) {
    // Forgets the last cell, so coming back to the same one tells it again.
    toldFocus_.reset();
    // Queued, so it runs from the event loop after the widget has handled its focus event.
    QMetaObject::invokeMethod(this, &TBoardNarration::ReturnedToBoard, Qt::QueuedConnection);
  }
  if (watched == window_ && event->type() == QEvent::WindowActivate)
    QMetaObject::invokeMethod(this, &TBoardNarration::Announce, Qt::QueuedConnection);
  // The filter only watches; true would keep the event from the widget.
  return false;
}

// `bonus` is told only for a cleared board.
QString TBoardNarration::Ending(GameEnd end, int bonus, int score) {
  const QString how =
      end == GameEnd::Cleared ? TNarrationTexts::Cleared(bonus) : TNarrationTexts::NoGroupLeft();
  return TNarrationTexts::GameOver(how, score);
}

QString TBoardNarration::ScoreTable(const TScoreList& scores) {
  QStringList lines;
  for (std::size_t rank = 0; rank < scores.Cells.size(); ++rank) {
    const TScoreCell& cell = scores.Cells[rank];
    const QString name = cell.Name.empty() ? TNarrationTexts::NoName() : ShownName(cell.Name);
    lines << TNarrationTexts::ScoreLine(static_cast<int>(rank) + 1, name, cell.Score);
  }
  return TNarrationTexts::ScoreTable(lines.join(", "));
}
