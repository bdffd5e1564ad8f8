// libFuzzer target: arbitrary bytes as the score file. Loading must never fail, and a table
// once saved, into a new file or over the fuzzed one, must load back as it was saved.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "scores/ini_file.h"
#include "scores/ini_text.h"
#include "scores/score_file.h"
#include "scores/text_encoding.h"

namespace fs = std::filesystem;

namespace {

// One folder per fuzzing process, made at the first input and removed when the process ends.
class TScratchFolder {
 public:
  TScratchFolder()
      : Path(fs::temp_directory_path() / ("bolvane-fuzz-" + std::to_string(::getpid()))) {
    fs::create_directories(Path / "fresh");
  }
  ~TScratchFolder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const fs::path Path;
};

const fs::path& Scratch() {
  static const TScratchFolder folder;
  return folder.Path;
}

// Aborting lets libFuzzer keep the input that broke the rule.
void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", rule);
  std::abort();
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (; !utf8.empty(); ++count) utf8.remove_prefix(DecodeUtf8Char(utf8).Length);
  return count;
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(out.good(), "the fuzz input could be written to its file");
}

void CheckReads(const TIniFile& ini) {
  const std::optional<std::string> name = ini.ReadString("ScoreName", "Name0");
  Require(name == ini.ReadString("SCORENAME", "name0"), "section and key names ignore case");
  for (const auto& value : {name, ini.ReadString("Score", "Score9"), ini.ReadString("", "")}) {
    if (!value) continue;
    Require(IsValidUtf8(*value), "values read as UTF-8");
    Require(CharCount(*value) <= TIniText::MaxValueLength, "values are cut to the longest value");
  }
}

// A write in a section of its own leaves what the score keys read alone and reads back as
// written. The fuzz input itself, when it is text, serves as the value.
void CheckWriteInPlace(TIniFile& ini, std::string_view input) {
  if (!IsValidUtf8(input)) return;
  const std::optional<std::string> nameBefore = ini.ReadString("ScoreName", "Name5");
  const std::optional<std::string> scoreBefore = ini.ReadString("Score", "Score5");
  ini.WriteString("Fuzz", "Value", input);
  Require(ini.ReadString("Fuzz", "Value") == TIniText::PrintableValue(input),
          "a written value reads back");
  Require(ini.ReadString("ScoreName", "Name5") == nameBefore, "other keys keep their names");
  Require(ini.ReadString("Score", "Score5") == scoreBefore, "other keys keep their scores");
}

TScoreList Load(const fs::path& file) {
  TScoreList list;
  LoadScores(list, file);
  return list;
}

TScoreList AsSaved(TScoreList list) {
  for (TScoreCell& cell : list.Cells) cell.Name = TIniText::PrintableValue(cell.Name);
  return list;
}

void RequireSameTable(const TScoreList& loaded, const TScoreList& saved, const char* rule) {
  for (int k = 0; k < ScoreCount; ++k) {
    Require(loaded.Cells[k].Name == saved.Cells[k].Name, rule);
    Require(loaded.Cells[k].Score == saved.Cells[k].Score, rule);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path file = Scratch() / ScoreFileName;
  const fs::path fresh = Scratch() / "fresh" / ScoreFileName;
  WriteBytes(file, input);

  TIniFile ini(file);
  CheckReads(ini);
  CheckWriteInPlace(ini, input);

  const TScoreList loaded = Load(file);
  for (const TScoreCell& cell : loaded.Cells) Require(IsValidUtf8(cell.Name), "names are UTF-8");

  fs::remove(fresh);
  SaveScores(loaded, fresh);
  SaveScores(loaded, file);
  const TScoreList saved = AsSaved(loaded);
  RequireSameTable(Load(fresh), saved, "a table saved to a new file loads back the same");
  RequireSameTable(Load(file), saved, "a table saved over the fuzzed file loads back the same");
  return 0;
}
