#include "scores/line_encoding.h"

#include <optional>
#include <utility>

#include "scores/text_encoding.h"

namespace {

bool IsAscii(std::string_view bytes) { return AsciiLength(bytes) == bytes.size(); }

// A line valid in both whose UTF-8 reading holds what CP949 lacks can only have been written in
// UTF-8 by a save that keeps CP949, which writes in CP949 whatever CP949 holds.
bool ReadsAsCp949InACp949File(std::string_view utf8Line) {
  return !IsAscii(utf8Line) && IsValidCp949(utf8Line) && Utf8ToCp949(utf8Line);
}

}  // namespace

void TEncodingVote::Count(std::string_view line) {
  if (IsAscii(line)) return;
  const bool utf8 = IsValidUtf8(line);
  const bool cp949 = IsValidCp949(line);
  if (cp949 && !utf8) ++Cp949Lines;
  if (utf8 && !cp949 && Utf8ToCp949(line)) ++Utf8Lines;
}

void TEncodingVote::Add(const TEncodingVote& other) {
  Cp949Lines += other.Cp949Lines;
  Utf8Lines += other.Utf8Lines;
}

TTextEncoding TEncodingVote::Result() const {
  return Cp949Lines > Utf8Lines ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
}

TTextEncoding LineEncoding(std::string_view line, TTextEncoding file) {
  if (IsValidUtf8(line)) {
    const bool cp949 = file == TTextEncoding::Cp949 && ReadsAsCp949InACp949File(line);
    return cp949 ? TTextEncoding::Cp949 : TTextEncoding::Utf8;
  }
  const std::size_t cp949Faults = DecodeCp949(line).Faults;
  if (cp949Faults == 0) return TTextEncoding::Cp949;
  const std::size_t utf8Faults = DecodeUtf8(line).Faults;
  if (utf8Faults == cp949Faults) return file;
  return utf8Faults < cp949Faults ? TTextEncoding::Utf8 : TTextEncoding::Cp949;
}

std::string DecodeText(std::string_view bytes, TTextEncoding encoding) {
  return encoding == TTextEncoding::Cp949 ? DecodeCp949(bytes).Utf8 : DecodeUtf8(bytes).Utf8;
}

std::string EncodeText(std::string utf8, TTextEncoding file) {
  if (file != TTextEncoding::Cp949) return utf8;
  std::optional<std::string> cp949 = Utf8ToCp949(utf8);
  // CP949 bytes that are also UTF-8 for what CP949 lacks would read as that UTF-8.
  const bool readsBack = cp949 && (!IsValidUtf8(*cp949) || ReadsAsCp949InACp949File(*cp949));
  return readsBack ? std::move(*cp949) : std::move(utf8);
}
