// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "scores/ini/text_encoding.h"

// The file's encoding: CP949 when it has more lines that only CP949 can read than lines that only
// UTF-8 can read and whose text CP949 could hold; otherwise (a new file too) UTF-8. A UTF-8 line
// holding what CP949 lacks, as a save writes into a CP949 file, counts for neither, and so does a
// line valid in both.
class TEncodingVote {
 public:
  void Count(std::string_view line);
  TTextEncoding Result() const;

 private:
  std::size_t cp949Lines_ = 0;
  std::size_t utf8Lines_ = 0;
};
