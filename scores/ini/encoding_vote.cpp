// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ini/encoding_vote.h"

// Tallies the non-ASCII lines that settle the encoding; Result compares the tallies so far, and a
// tie, such as 1 to 1, gives UTF-8.
void TEncodingVote::Count(std::string_view line) {
  if (IsAscii(line)) return;
  const bool utf8 = IsValidUtf8(line);
  const bool cp949 = IsValidCp949(line);
  if (cp949 && !utf8) ++cp949Lines_;
  if (utf8 && !cp949 && Utf8ToCp949(line)) ++utf8Lines_;
}

TTextEncoding TEncodingVote::Result() const {
  return cp949Lines_ > utf8Lines_ ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
}
