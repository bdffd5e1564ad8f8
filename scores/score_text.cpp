/*
 * Parses score text, rewriting a 0x prefix to the $ form for TextToInt: "0x1F" becomes "$1F".
 */
#include "scores/score_text.h"

#include <string>

#include "scores/int_text.h"

std::optional<std::int32_t> ScoreTextToInt(std::string_view text) {
  if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")))
    return TextToInt("$" + std::string(text.substr(2)));
  return TextToInt(text);
}
