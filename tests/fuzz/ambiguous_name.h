#pragma once

// What both fuzz targets accept of a name that comes back different from a save.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scores/ini_text.h"
#include "scores/line_encoding.h"
#include "scores/text_encoding.h"

// The encoding the lines of a file's bytes vote for, as reading decides it.
inline TTextEncoding FileEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  TEncodingVote vote;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    vote.Count(line);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return vote.Result();
}

// A name CP949 holds whose CP949 bytes are also UTF-8 for text CP949 lacks, and whose UTF-8
// bytes are also CP949, reads back from neither in a CP949 file: the bytes can't tell.
inline bool ReadsBackFromNeither(std::string_view name, TTextEncoding file) {
  const std::string utf8 = TIniText::PrintableValue(name);
  const std::optional<std::string> cp949 = Utf8ToCp949(utf8);
  const bool cp949ReadsAsOther = cp949 && IsValidUtf8(*cp949) && !Utf8ToCp949(*cp949);
  return file == TTextEncoding::Cp949 && cp949ReadsAsOther && IsValidCp949(utf8);
}
