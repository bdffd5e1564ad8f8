// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "scores/ini/text_encoding.h"

// How each line of the score file is read and written. Each line is read on its own: as UTF-8 when
// it is valid UTF-8 only, as CP949 when it is valid CP949 only. A line valid in both reads as the
// more plausible name of the two readings (see below); on a tie, in the file's encoding, but as
// CP949 only where CP949 could hold the UTF-8 reading, since a save that keeps CP949 writes in
// UTF-8 only what CP949 lacks or would read otherwise. A line valid in neither reads in whichever
// encoding leaves fewer bytes unread (U+FFFD), ties in the file's encoding.
//
// How plausible a reading is as a name: the mean over its characters beyond ASCII of
//    3  a Latin letter next to an ASCII letter, part of a word as in "José"
//    2  a Hangul syllable of the common set (the 2350 of KS X 1001), as Korean names are written
//    1  Han, kana, a letter of Greek, Cyrillic, Hebrew, Arabic or the like
//    0  a Latin letter standing alone, as in "â": a name of it alone is unlikely
//   -1  anything else: the rarer Hangul syllables, signs, marks, controls, IPA
// So "\xC8\xAB" reads as CP949's 홍, not as U+022B, in any file, and UTF-8's 바사 is not read as
// CP949's 諛붿궗 in a CP949 file. The bytes alone can't always tell: a name whose bytes, as a save
// writes them, are valid in both encodings reads back as the other reading when that scores
// higher ("â" written in UTF-8 reads as CP949's 창).
TTextEncoding LineEncoding(std::string_view line, TTextEncoding file);

// Part of a line, as UTF-8.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// CP949 when the file is CP949 and CP949 holds the text, unless those bytes would read as other
// text; otherwise the UTF-8 as it is.
std::string EncodeText(std::string utf8, TTextEncoding file);
