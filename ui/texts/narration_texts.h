// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// What screen readers say of the board, its cells and what happens in a game.
class TNarrationTexts {
  Q_DECLARE_TR_FUNCTIONS(TNarrationTexts)

 public:
  // The stone looks, in the order of the tile sheet's rows.
  static constexpr int StoneLookCount = 7;
  static QString StoneLook(int color);  // 0 <= color < StoneLookCount
  static QString EmptyCell();
  static QString GroupOf(const QString& look, int stones);
  static QString Position(int row, int col);  // counted from 1
  // A cell told again after a move: its name (with its group), then its position.
  static QString Cell(const QString& name, const QString& position);
  static QString Help();

  static QString NewGame();
  static QString Removal(int stones, int points, int score);
  static QString Cleared(int bonus);
  static QString NoGroupLeft();
  static QString GameOver(const QString& how, int score);
  static QString Abandoned(int score);

  static QString NoName();
  static QString ScoreLine(int rank, const QString& name, int score);
  static QString ScoreTable(const QString& lines);
};
