// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "scores/ini/text_encoding.h"

// The encoding a line of the score file reads in: the one it is valid in, and where it is valid
// in both (or neither), the likelier reading of a name, then the file's own encoding.
TTextEncoding LineEncoding(std::string_view line, TTextEncoding file);

// Part of a line, as UTF-8.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// CP949 when the file is CP949 and CP949 holds the text, unless those bytes would read as other
// text; otherwise the UTF-8 as it is.
std::string EncodeText(std::string utf8, TTextEncoding file);
