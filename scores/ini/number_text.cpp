// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsDigitOf(char c, int base) {
  if (c >= '0' && c <= '9') return true;
  return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Digits only: no sign, no prefix, no white space.
std::optional<std::int64_t> ReadDigits(std::string_view digits, int base) {
  // all_of holds for an empty range, so the empty check is what refuses "", "$" and "-". The digit
  // check comes before from_chars, which would itself take a minus sign and would stop quietly at
  // a stray character.
  if (digits.empty() || !std::ranges::all_of(digits, [base](char c) { return IsDigitOf(c, base); }))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // With digits alone left, this catches values too large for 64 bits.
  if (error != std::errc{}) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ToInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
  if (text.starts_with('$')) {
    const std::optional<std::int64_t> value = ReadDigits(text.substr(1), 16);
    return value ? ToInt32(*value) : std::nullopt;
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::optional<std::int64_t> value = ReadDigits(text, 10);
  // The sign is applied in 64 bits, before the range check, so "-2147483648" passes although
  // 2147483648 alone does not fit.
  return value ? ToInt32(negative ? -*value : *value) : std::nullopt;
}

std::optional<std::int32_t> ScoreTextToInt(std::string_view text) {
  // "0x1F" goes on as "$1F" and gives 31; a bare "0x" goes on unchanged and is refused at the 'x'.
  if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")))
    return TextToInt("$" + std::string(text.substr(2)));
  return TextToInt(text);
}
