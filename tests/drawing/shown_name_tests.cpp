// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/shown_name.h"

#include <gtest/gtest.h>

#include <string>

#include "scores/ini/text_encoding.h"

namespace {

std::string Utf8(char32_t code) {
  std::string text;
  AppendUtf8(text, code);
  return text;
}

const QString Replaced = QString(QChar::ReplacementCharacter);

TEST(VisibleName, ShowsWhatWouldActOrHideAsTheReplacementCharacter) {
  const char32_t acting[] = {
      0x0000,  0x0009,  0x000A, 0x000D, 0x001B, 0x007F,  // C0 controls and DEL
      0x0085,  0x009B,  0x009C,                          // C1: next line, CSI, string terminator
      0x2028,  0x2029,                                   // line and paragraph separators
      0x202A,  0x202B,  0x202C, 0x202D, 0x202E,          // LRE RLE PDF LRO RLO
      0x2066,  0x2067,  0x2068, 0x2069,                  // LRI RLI FSI PDI
      0x200E,  0x200F,  0x061C,                          // LRM RLM ALM
      0x200B,  0x200C,  0x200D, 0x2060, 0xFEFF, 0x00AD,  // zero-width and soft hyphen
      0x034F,  0x115F,  0x1160, 0x3164, 0xFFA0,          // grapheme joiner, Hangul fillers
      0xFE0F,  0xFFF9,                                   // variation selector, annotation
      0xE0041, 0xE0100,                                  // a tag, a supplementary selector
  };
  for (const char32_t code : acting) {
    EXPECT_EQ(VisibleName("a" + Utf8(code) + "b"), "a" + Replaced + "b")
        << "U+" << std::hex << static_cast<unsigned>(code);
  }
}

TEST(VisibleName, KeepsWhatShowsAsItself) {
  const char* const shown[] = {
      "Orimdal",    "홍길동", "שלום",     "مرحبا",    "e\u0301", "\u1100\u1161\u11A8",
      "\U0001F600", "a b",    "a\u00A0b", "a\u3000b", "%1 %2",   "$(touch /tmp/x)",
  };
  for (const char* name : shown) EXPECT_EQ(VisibleName(name), QString::fromUtf8(name)) << name;
}

TEST(VisibleName, BytesThatAreNoUtf8ShowAsTheReplacementCharacter) {
  for (const std::string bytes : {"a\xFF"
                                  "b",
                                  "a\xED\xA0\x80"
                                  "b",
                                  "a\xC3"}) {
    const QString visible = VisibleName(bytes);
    EXPECT_TRUE(visible.startsWith('a') && visible.contains(Replaced)) << bytes;
    for (const QChar ch : visible) EXPECT_TRUE(ch == 'a' || ch == 'b' || ch == Replaced) << bytes;
  }
}

TEST(ShownName, IsTheVisibleNameInAnIsolate) {
  EXPECT_EQ(ShownName("Bob\u202E0009"), u"\u2068Bob\uFFFD0009\u2069");
  EXPECT_EQ(ShownName(""), u"\u2068\u2069");
}

}  // namespace
