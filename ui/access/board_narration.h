// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <deque>
#include <optional>

#include "game/board.h"
#include "game/board_geometry.h"
#include "game/board_navigation.h"

class QWidget;
class TKeyboardPosition;
class TScoreList;

// What a screen reader learns of the board: each position's look, the size of its group and
// where it is, the keyboard position as the focused cell, and what happened as news.
// Qt 6.4 has no announcement event, and a reader speaks changes of an object only while it has
// the focus; so news is a notification that shows itself anew, which readers speak wherever the
// focus is; one of its own for each piece, so a reader that reads it late still reads its text.
// A cell's changing part is in its name, which readers take as a cell's redundant
// notice: only the focus and the news are spoken.
class TBoardNarration : public QObject {
 public:
  // The object name of a notification.
  static constexpr const char* NotificationName = "news";

  // `frozen` is true while the score table is shown and no group can be removed.
  TBoardNarration(const TBoard& board, const TKeyboardPosition& keyboard, const bool& frozen);

  // The board area, whose accessible table this tells about, and the window whose notifications
  // carry the news; once both exist.
  void Attach(QWidget& boardArea, QWidget& window);

  static QString LookName(int color);
  QString CellName(TBoardPosition at) const;
  static QString CellDescription(TBoardPosition at);
  TBoardPosition Focus() const;
  // The news last told.
  const QString& News() const { return told_; }

  // Joins `news` to what is told next, so that one move is heard as one message.
  void Add(const QString& news);
  // What was added and not yet told; the caller tells it in its own way.
  QString TakePending();

  // The board as a reader first finds it: only what changes from now on is told; the first deal
  // is news as every other one is, told once the window is active.
  void Start();
  // After the board changed: the cells that now read otherwise say so; the news is told, then
  // the focused cell once more if it is another one; the news names it if it is the same.
  void BoardChanged();
  // The keyboard position moved, or the board area took the focus.
  void FocusMoved();
  // The mark moved under the mouse: the focus follows if it is elsewhere.
  void MarkMoved();

  static QString Ending(GameEnd end, int bonus, int score);
  static QString ScoreTable(const TScoreList& scores);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cells that read otherwise than last told, told so if `send`.
  void TellCellChanges(bool send);
  // What was added, now, or once the window is active again: a reader cuts short what it says
  // as a window goes.
  void Announce();
  void ReturnedToBoard();
  bool BoardHasFocus() const;
  void Send(int type, TBoardPosition at);

  const TBoard& board_;
  const TKeyboardPosition& keyboard_;
  const bool& frozen_;
  QWidget* boardArea_ = nullptr;
  QWidget* window_ = nullptr;
  // The last pieces of news told, each a notification; the window owns them.
  std::deque<QWidget*> notifications_;
  QString pending_;
  QString told_;
  // The cell whose focus was told last, while the board has the focus.
  std::optional<TBoardPosition> toldFocus_;
  // The cells' names as last told, so only a change is sent.
  std::array<QString, CellCount> names_;
};
