#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Text to integer as the score file and the score display read it: an optionally signed
// decimal, or hexadecimal after "$". Anything else, or a value outside the signed 32-bit range
// (so "$FFFFFFFF" is not -1), is nullopt.
std::optional<std::int32_t> TextToInt(std::string_view text);
