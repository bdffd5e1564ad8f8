#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A score as the score file holds it: "0x" or "0X" followed by hexadecimal digits, or whatever
// TextToInt accepts. Hexadecimal must stay within the signed 32-bit range too.
std::optional<std::int32_t> ScoreTextToInt(std::string_view text);
