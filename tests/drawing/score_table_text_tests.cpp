// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/score_table_text.h"

#include <gtest/gtest.h>

#include <QTextBoundaryFinder>
#include <climits>
#include <cmath>

#include "drawing/score_font.h"

namespace {

// What the table has for its lines: the board area right of their left edge.
constexpr qreal LineWidth = 501;
const QChar Ellipsis(0x2026);
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);

QString Isolate(const QString& text) { return FirstStrongIsolate + text + PopDirectionalIsolate; }

QString Spaces(int count) { return QString(count, ' '); }

QString Repeated(const QString& unit, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

class FormatScoreLineTest : public ::testing::Test {
 protected:
  qreal Advance(const QString& text) const { return metrics_.horizontalAdvance(text); }

  QFontMetricsF metrics_{ScoreTableFont()};
};

// The score stands 15 columns in, or right after a longer name, which is not cut.
TEST_F(FormatScoreLineTest, PadsTheNameTo15ColumnsAndCutsNoNameThatLeavesRoom) {
  const struct {
    TScoreCell Cell;
    QString Name;
    QString Score;
    int Columns;  // the name's, where more than 15
  } cases[] = {
      {{"Orimdal", 5000}, "Orimdal", " : " + Spaces(6) + "5000", 15},
      {{"", 0}, "", " : " + Spaces(9) + "0", 15},
      {{"ABCDEFGHIJKLMNO", 42}, "ABCDEFGHIJKLMNO", " : " + Spaces(8) + "42", 15},
      {{"ABCDEFGHIJKLMNOPQRST", 42}, "ABCDEFGHIJKLMNOPQRST", " : " + Spaces(8) + "42", 20},
      {{"홍길동", 1200}, "홍길동", " : " + Spaces(6) + "1200", 15},
      {{"가나다라마바사아", 7}, "가나다라마바사아", " : " + Spaces(9) + "7", 16},
      {{"Bob\u202E0009", 1}, QString::fromUtf8("Bob\uFFFD0009"), " : " + Spaces(9) + "1", 15},
      {{"Neg", -42}, "Neg", " : " + Spaces(7) + "-42", 15},
      {{"Max", INT_MAX}, "Max", " : 2147483647", 15},
      {{"Min", INT_MIN}, "Min", " : -2147483648", 15},
      {{std::string(24, 'L'), 9000}, QString(24, 'L'), " : " + Spaces(6) + "9000", 24},
  };
  for (const auto& [cell, name, score, columns] : cases) {
    SCOPED_TRACE(cell.Name + " " + std::to_string(cell.Score));
    const TScoreLine line = FormatScoreLine(cell, metrics_, LineWidth);
    EXPECT_EQ(line.Name, Isolate(name));
    EXPECT_EQ(line.Score, score);
    // On a whole pixel; and a Hangul syllable is a hair wider than two columns in this font.
    EXPECT_NEAR(line.ScoreLeft, Advance(Spaces(columns)), 1);
  }
}

// A name too long for its score keeps the longest start, cut between graphemes, with which the
// whole line still fits with its "…".
TEST_F(FormatScoreLineTest, ShortensALongNameJustEnoughForItsWholeScore) {
  const struct {
    QString Unit;
    int Count;
    std::int32_t Score;
  } cases[] = {
      {"L", 25, 9000},
      {"L", 200, 9000},
      {"L", 100000, 1},
      {"가", 100, INT_MIN},
      {"e\u0301", 100, 5},            // a letter and its combining mark
      {"\u1100\u1161\u11A8", 60, 7},  // a syllable of conjoining jamo
      {"\U0001F600", 60, 3},          // outside the BMP: a surrogate pair
      {"a가", 60, -1},
      {"\u05E9\u05DC\u05D5\u05DD ", 30, 12},  // right to left
      {"\u202E", 60, 0},                      // each shown as U+FFFD
  };
  for (const auto& [unit, count, score] : cases) {
    const QString name = Repeated(unit, count);
    SCOPED_TRACE(unit.toStdString() + " x " + std::to_string(count));
    const TScoreLine line = FormatScoreLine({name.toStdString(), score}, metrics_, LineWidth);
    EXPECT_LE(line.ScoreLeft + Advance(line.Score), LineWidth);
    EXPECT_EQ(line.ScoreLeft, std::ceil(Advance(line.Name)));
    ASSERT_TRUE(line.Name.startsWith(FirstStrongIsolate));
    ASSERT_TRUE(line.Name.endsWith(QString(Ellipsis) + PopDirectionalIsolate))
        << line.Name.toStdString();
    const QString kept = line.Name.mid(1, line.Name.size() - 3);
    const QString visible =
        unit == "\u202E" ? Repeated(QString(QChar::ReplacementCharacter), count) : name;
    ASSERT_TRUE(visible.startsWith(kept));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, visible);
    graphemes.setPosition(kept.size());
    EXPECT_TRUE(graphemes.isAtBoundary()) << "cut inside a grapheme at " << kept.size();
    const QString oneMore = Isolate(visible.left(graphemes.toNextBoundary()) + Ellipsis);
    EXPECT_GT(std::ceil(Advance(oneMore)) + Advance(line.Score), LineWidth)
        << "cut more than needed";
  }
}

}  // namespace
