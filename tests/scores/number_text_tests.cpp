// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include "scores/ini/number_text.h"

namespace {

// Checks the two conversions of text to a 32-bit signed number with tables of texts and expected
// results, where nullopt means that the text is refused. The first conversion takes signed decimal
// and '$' hexadecimal; the second takes the same and a 0x prefix as well. A further test runs
// through all sixteen hexadecimal digits in both prefixes.
struct TCase {
  std::string Text;
  std::optional<std::int32_t> Expected;
};

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// A number out of range is refused, not wrapped or clamped: $80000000 is one above Max and doesn't
// turn into Min. The range is judged by value and not by length, so $0000000000FF is 255. Min
// needs care, as its digits without the sign are already one above Max.
TEST(TextToInt, ReadsSignedDecimalAndDollarHexOnly) {
  const TCase cases[] = {
      {"0", 0},
      {"123", 123},
      {"+7", 7},
      {"-42", -42},
      {"-0", 0},
      {"00012", 12},
      {"2147483647", Max},
      {"-2147483648", Min},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"$7D0", 2000},
      {"$7d0", 2000},
      {"$0000000000FF", 255},
      {"$7FFFFFFF", Max},
      {"$80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"$", std::nullopt},
      {"$-10", std::nullopt},
      {"-$10", std::nullopt},
      {"$G", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"12a", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
      {"\xD9\xA3", std::nullopt},  // ARABIC-INDIC DIGIT THREE
  };
  for (const TCase& c : cases) EXPECT_EQ(TextToInt(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(TextToInt, ReadsEveryHexadecimalDigitInEitherCase) {
  const std::string digits = "0123456789abcdef";
  for (std::int32_t value = 0; value < 16; ++value) {
    // A digit's index in the string is its value, so 'f' at 15 gives 15 after '$' and 16 + 15 = 31
    // after "0x1".
    const std::string lower(1, digits[value]);
    const std::string upper(1, static_cast<char>(std::toupper(digits[value])));
    EXPECT_EQ(TextToInt("$" + lower), value) << lower;
    EXPECT_EQ(TextToInt("$" + upper), value) << upper;
    EXPECT_EQ(ScoreTextToInt("0x1" + lower), 16 + value) << lower;
    EXPECT_EQ(ScoreTextToInt("0X1" + upper), 16 + value) << upper;
  }
  EXPECT_EQ(TextToInt("$abcdef"), 0xABCDEF);
  EXPECT_EQ(TextToInt("$ABCDEF"), 0xABCDEF);
}

// Prefixes and signs don't combine, so "0x$5" and "0x-5" are refused, and a prefix needs at least
// one digit after it. A leading zero alone is no prefix: "00" is plain decimal.
TEST(ScoreTextToInt, ReadsZeroXAsHexOnTopOfTextToInt) {
  const TCase cases[] = {
      {"0x7D0", 2000},
      {"0X7d0", 2000},
      {"0x0", 0},
      {"0x7FFFFFFF", Max},
      {"0x80000000", std::nullopt},
      {"0xFFFFFFFF", std::nullopt},
      {"0x", std::nullopt},
      {"0X", std::nullopt},
      {"0x-5", std::nullopt},
      {"0x$5", std::nullopt},
      {"0xg", std::nullopt},
      {"0x 1", std::nullopt},
      {"x10", std::nullopt},
      {"abc", std::nullopt},
      {"$10", 16},
      {"-15", -15},
      {"0", 0},
      {"00", 0},
      {"-2147483648", Min},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ScoreTextToInt(c.Text), c.Expected) << '"' << c.Text << '"';
}

}  // namespace
