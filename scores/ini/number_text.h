// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Text to integer as the score display reads it: an optionally signed decimal, or hexadecimal
// after "$". Anything else, or a value outside the signed 32-bit range (so "$FFFFFFFF" is not
// -1), is nullopt.
std::optional<std::int32_t> TextToInt(std::string_view text);

// A score as the score file holds it: "0x" or "0X" followed by hexadecimal digits, or whatever
// TextToInt accepts. Hexadecimal must stay within the signed 32-bit range too.
std::optional<std::int32_t> ScoreTextToInt(std::string_view text);
