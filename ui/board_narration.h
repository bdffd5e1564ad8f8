// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "game/board.h"
#include "game/board_navigation.h"

class QWidget;
class TKeyboardPosition;
class TScoreList;

// What a screen reader learns of the board: each position's look and the size of its group,
// the keyboard position as the focused cell, and what happened as the board's description.
// Qt 6.4 has no announcement event, so news is a change of that description with its event.
class TBoardNarration : public QObject {
 public:
  TBoardNarration(const TBoard& board, const TKeyboardPosition& keyboard);

  // The board area, whose accessible table this tells about; once it exists.
  void Attach(QWidget& boardArea);

  static QString LookName(int color);
  QString CellName(TBoardPosition at) const;
  QString CellDescription(TBoardPosition at) const;
  TBoardPosition Focus() const;
  const QString& Description() const { return description_; }

  // Joins `news` to what the next Announce tells, so that one tick is heard as one message.
  void Add(const QString& news);
  void Announce();

  // After the board changed: the cells that now read otherwise say so, and the focused cell is
  // told again.
  void BoardChanged();
  // The keyboard position moved, or the board area took the focus.
  void FocusMoved();

  static QString Removal(int stones, int points);
  static QString Ending(GameEnd end, int score);
  static QString NewGame();
  static QString ScoreTable(const TScoreList& scores);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TellChange(QString& told, const QString& now, int type, TBoardPosition at);
  void Send(int type, TBoardPosition at);

  const TBoard& board_;
  const TKeyboardPosition& keyboard_;
  QWidget* boardArea_ = nullptr;
  QString description_;
  QString pending_;
  // The cells as last told, so only a change is sent.
  std::array<QString, BoardWidth * BoardHeight> names_;
  std::array<QString, BoardWidth * BoardHeight> descriptions_;
};
