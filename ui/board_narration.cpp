// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_narration.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "drawing/shown_name.h"
#include "game/scoring.h"
#include "scores/table/score_list.h"
#include "ui/keyboard_position.h"

namespace {

// Doubles as the board's description until the first Announce and as the tail of the new-game
// text.
const char* const Help =
    "같은 색 돌이 이어진 무리를 없애면 그 수의 제곱만큼 점수를 얻습니다. 화살표 키로 돌을 "
    "고르고 스페이스나 엔터 키로 없앱니다.";

// Numbers the cells row by row: {Col 3, Row 2} is 2 * BoardWidth + 3. The arrays of told texts and
// the accessible child numbers both use it, so a change of order must also suit whatever looks a
// child up.
int CellIndex(TBoardPosition at) { return at.Row * BoardWidth + at.Col; }

// Marks on a copy, since marking the real board would change the player's selection. The copied
// marks are cleared first, or the count would take in the group already selected.
int GroupSize(const TBoard& board, TBoardPosition at) {
  TBoard group = board;
  group.ClearMarks();
  group.MarkGroup(at.Col, at.Row);
  return group.CountMarked();
}

}  // namespace

TBoardNarration::TBoardNarration(const TBoard& board, const TKeyboardPosition& keyboard)
    : board_(board), keyboard_(keyboard), description_(Help) {}

// Until this is called, Announce, BoardChanged and FocusMoved do nothing. The pointer is kept as
// it is, so the area must outlive its last use here.
void TBoardNarration::Attach(QWidget& boardArea) {
  boardArea_ = &boardArea;
  boardArea.installEventFilter(this);
}

// In the order of the tile sheet's rows, by shape and colour as the stones are drawn.
QString TBoardNarration::LookName(int color) {
  static const std::array<const char*, SheetColors> names = {
      "빨간 동그라미", "파란 네모", "노란 마름모", "초록 세모",
      "하늘색 육각형", "보라 별",   "흰 십자",
  };
  // Also keeps the index inside the array, for negative colours too.
  if (color < 0 || color >= SheetColors) return "빈 칸";
  return names[color];
}

QString TBoardNarration::CellName(TBoardPosition at) const {
  return LookName(board_[at.Col][at.Row].Color);
}

QString TBoardNarration::CellDescription(TBoardPosition at) const {
  if (!board_[at.Col][at.Row].HasStone()) return {};
  return QString("이어진 돌 %1개").arg(GroupSize(board_, at));
}

TBoardPosition TBoardNarration::Focus() const { return keyboard_.Position(); }

void TBoardNarration::Add(const QString& news) {
  if (!pending_.isEmpty()) pending_ += ' ';
  pending_ += news;
}

void TBoardNarration::Announce() {
  if (pending_.isEmpty() || !boardArea_) return;
  // The new text is in place before the event goes out, because a reader may fetch it in answer.
  // Emptying pending_ keeps the next Announce from telling it twice.
  description_ = std::exchange(pending_, QString());
  // Sent also when the text is as before: the same news again is news.
  QAccessibleEvent event(boardArea_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void TBoardNarration::BoardChanged() {
  // Without a reader the group counts, one board copy per stone, are skipped. The told texts then
  // go stale, and the first call with a reader active sends every difference at once.
  if (!boardArea_ || !QAccessible::isActive()) return;
  for (int col = 0; col < BoardWidth; ++col)
    for (int row = 0; row < BoardHeight; ++row) {
      const TBoardPosition at{col, row};
      TellChange(names_[CellIndex(at)], CellName(at), QAccessible::NameChanged, at);
      TellChange(descriptions_[CellIndex(at)], CellDescription(at), QAccessible::DescriptionChanged,
                 at);
    }
  FocusMoved();
}

void TBoardNarration::FocusMoved() {
  if (boardArea_ && boardArea_->hasFocus()) Send(QAccessible::Focus, Focus());
}

void TBoardNarration::TellChange(QString& told, const QString& now, int type, TBoardPosition at) {
  if (told == now) return;
  // Recorded even if nobody reacts to the event, so an unchanged cell stays quiet at the next
  // call.
  told = now;
  Send(type, at);
}

void TBoardNarration::Send(int type, TBoardPosition at) {
  QAccessibleEvent event(boardArea_, static_cast<QAccessible::Event>(type));
  // The event belongs to the board area, and the child number says which cell it is about.
  event.setChild(CellIndex(at));
  QAccessible::updateAccessibility(&event);
}

bool TBoardNarration::eventFilter(QObject*, QEvent* event) {
  // After the board area's own focus event, which names the whole table.
  if (event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(this, &TBoardNarration::FocusMoved, Qt::QueuedConnection);
  // Only watches: the board area still gets its event.
  return false;
}

// Removal(4, 16) gives "돌 4개를 없애 16점."
QString TBoardNarration::Removal(int stones, int points) {
  return QString("돌 %1개를 없애 %2점.").arg(stones).arg(points);
}

QString TBoardNarration::Ending(GameEnd end, int score) {
  const QString how = end == GameEnd::Cleared
                          ? QString("판을 다 비웠습니다. 보너스 %1점.").arg(ClearingBonus)
                          : QString("더 없앨 무리가 없습니다.");
  // The bonus is already filled into `how`, so no placeholder of its own is left to catch the
  // score.
  return QString("%1 게임 끝, 점수 %2.").arg(how).arg(score);
}

QString TBoardNarration::NewGame() { return QString("새 게임입니다. ") + Help; }

// Ranks count from 1 while the index starts at 0, so two rows read "점수표: 1위 A 90점, 2위 B 40점."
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
