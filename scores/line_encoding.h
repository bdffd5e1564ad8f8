#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the score file's text is held. Each line is read on its own: as UTF-8 when it is valid
// UTF-8, else as CP949 when it is valid CP949. A line valid in both reads as CP949 only in a CP949
// file and only when its UTF-8 reading is text CP949 could hold (else a save that keeps CP949
// would have written it in CP949); a line valid in neither reads in whichever encoding leaves
// fewer bytes unread (U+FFFD), ties in the file's encoding. The bytes alone can't always tell:
// CP949 text whose bytes are also UTF-8 for what CP949 lacks ("\xC8\xAB", 홍) reads as that
// UTF-8, and a line valid in both can read differently once the file's encoding changes.
enum class TTextEncoding { Utf8, Cp949 };

// The file's encoding: CP949 when it has more lines that only CP949 can read than lines that only
// UTF-8 can read and whose text CP949 could hold; otherwise (a new file too) UTF-8. A UTF-8 line
// holding what CP949 lacks, as a save writes into a CP949 file, counts for neither.
class TEncodingVote {
 public:
  void Count(std::string_view line);
  void Add(const TEncodingVote& other);
  TTextEncoding Result() const;

 private:
  std::size_t Cp949Lines = 0;
  std::size_t Utf8Lines = 0;
};

TTextEncoding LineEncoding(std::string_view line, TTextEncoding file);

// Part of a line, as UTF-8.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// CP949 when the file is CP949 and CP949 holds the text, unless those bytes would read as other
// UTF-8 text; otherwise the UTF-8 as it is.
std::string EncodeText(std::string utf8, TTextEncoding file);
