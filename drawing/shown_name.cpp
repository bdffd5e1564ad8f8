// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/shown_name.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <array>

namespace {

struct TCodeRange {
  char32_t First;
  char32_t Last;
};

// Ignorable characters that are letters or marks, so not caught by their category: the combining
// grapheme joiner, the Hangul fillers, Khmer's inherent vowels, Mongolian's variation selectors
// and the variation selectors.
constexpr std::array<TCodeRange, 8> InvisibleLettersAndMarks{{
    {0x034F, 0x034F},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFFA0, 0xFFA0},
    {0xE0100, 0xE01EF},
}};

bool ActsInsteadOfShowing(char32_t code) {
  switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:  // bidi controls, zero-width (non-)joiners and spaces, tags
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return std::ranges::any_of(InvisibleLettersAndMarks, [code](const TCodeRange& range) {
        return code >= range.First && code <= range.Last;
      });
  }
}

}  // namespace

QString VisibleName(std::string_view utf8) {
  // Bytes that are no UTF-8 come out as U+FFFD already.
  const QString name = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QString visible;
  visible.reserve(name.size());
  for (const char32_t code : name.toUcs4()) {
    visible += QStringView(
        QChar::fromUcs4(ActsInsteadOfShowing(code) ? char32_t{QChar::ReplacementCharacter} : code));
  }
  return visible;
}

QString Isolated(const QString& text) {
  constexpr QChar FirstStrongIsolate(0x2068);
  constexpr QChar PopDirectionalIsolate(0x2069);
  return FirstStrongIsolate + text + PopDirectionalIsolate;
}

QString ShownName(std::string_view utf8) { return Isolated(VisibleName(utf8)); }
