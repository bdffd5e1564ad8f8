// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both fuzz targets accept of a name that comes back different from a save.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scores/ini/encoding_vote.h"
#include "scores/ini/ini_text.h"
#include "scores/ini/text_encoding.h"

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

// Reading cuts a value to this many characters.
inline std::string FirstChars(std::string text) {
  std::size_t length = 0;
  for (std::size_t count = 0; count < TIniText::MaxValueLength && length < text.size(); ++count)
    length += DecodeUtf8Char(std::string_view(text).substr(length)).Length;
  text.resize(length);
  return text;
}

// Bytes valid in both encodings can't tell which one wrote them: a name whose bytes, as a save
// may write them (UTF-8, or CP949 where CP949 holds it), are valid in the other encoding too may
// load as the other encoding's reading of those bytes, when that is the more plausible name. The
// name is written as a save keeps it, or as it was read where its line was kept and then written
// again for the file's new encoding.
inline bool LoadsAsTheOtherReading(std::string_view name, const std::string& loaded) {
  for (const std::string& utf8 : {TIniText::PrintableValue(name), std::string(name)}) {
    if (IsValidCp949(utf8) && FirstChars(DecodeCp949(utf8).Utf8) == loaded) return true;
    const std::optional<std::string> cp949 = Utf8ToCp949(utf8);
    if (cp949 && IsValidUtf8(*cp949) && FirstChars(*cp949) == loaded) return true;
  }
  return false;
}
