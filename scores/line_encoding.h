#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the score file's text is held. Each line is read on its own: as UTF-8 when it is valid
// UTF-8, else as CP949 when it is valid CP949; a line valid in both reads in the file's encoding,
// and one valid in neither in whichever encoding leaves fewer bytes unread (U+FFFD), ties in the
// file's encoding.
enum class TTextEncoding { Utf8, Cp949 };

// The file's encoding: CP949 when it has more lines that only CP949 can read than lines that only
// UTF-8 can read and whose text CP949 could hold; otherwise (a new file too) UTF-8. A UTF-8 line
// holding what CP949 lacks, as a save writes into a CP949 file, counts for neither.
class TEncodingVote {
 public:
  void Count(std::string_view line);
  TTextEncoding Result() const;

 private:
  std::size_t Cp949Lines = 0;
  std::size_t Utf8Lines = 0;
};

TTextEncoding LineEncoding(std::string_view line, TTextEncoding file);

// Part of a line, as UTF-8.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// CP949 when the file is CP949 and CP949 holds the text, otherwise the UTF-8 as it is.
std::string EncodeText(std::string_view utf8, TTextEncoding file);
