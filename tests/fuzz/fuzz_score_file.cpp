// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as the score file on disk, reached directly and through a
// symbolic link, loaded and saved as the game does. Loading must never fail, a table once saved
// (over the fuzzed file or into a new one) must load back as it was saved, the link must stay a
// link, and no temporary file may stay behind.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "ambiguous_name.h"
#include "scores/ini/ini_text.h"
#include "scores/ini/text_encoding.h"
#include "scores/table/score_file.h"
#include "scores/table/score_store.h"
#include "tests/support/score_file_io.h"

namespace fs = std::filesystem;

namespace {

// One folder per fuzzing process, made at the first input and removed when the process ends.
class TScratchFolder {
 public:
  TScratchFolder()
      : Path(fs::temp_directory_path() / ("bolvane-fuzz-" + std::to_string(::getpid()))) {
    fs::create_directories(Path / "fresh");
    fs::create_directories(Path / "linked");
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

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(out.good(), "the fuzz input could be written to its file");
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

// A saved table loads back as it was saved, but for a name whose bytes can't tell which
// encoding wrote them; a name read from the file may come back as it was read, where its line
// stayed as it was.
void RequireLoadsBack(const fs::path& file, const TScoreList& saved, const TScoreList& read,
                      const char* rule) {
  const TScoreList loaded = LoadTable(file);
  for (int k = 0; k < ScoreCount; ++k) {
    const std::string& name = loaded.Cells[k].Name;
    const std::string& written = saved.Cells[k].Name;
    Require(name == written || name == read.Cells[k].Name || LoadsAsTheOtherReading(written, name),
            rule);
    Require(loaded.Cells[k].Score == saved.Cells[k].Score, rule);
  }
}

// Nothing but the files named, in each folder the saves used.
void RequireNoTemporaryFiles() {
  const auto entries = std::distance(fs::recursive_directory_iterator(Scratch()), {});
  // fresh/ and linked/ with a file each, the file and the link
  Require(entries == 6, "no temporary file stays behind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path file = Scratch() / ScoreFileName;
  const fs::path fresh = Scratch() / "fresh" / ScoreFileName;
  const fs::path target = Scratch() / "linked" / "scores.ini";
  const fs::path link = Scratch() / "link.ini";
  WriteBytes(file, input);
  WriteBytes(target, input);
  if (!fs::is_symlink(fs::symlink_status(link))) fs::create_symlink("linked/scores.ini", link);

  TScoreStore store({file, file, false});
  TScoreList loaded;
  store.Load(loaded);
  for (const TScoreCell& cell : loaded.Cells) Require(IsValidUtf8(cell.Name), "names are UTF-8");
  RequireSameTable(LoadTable(link), loaded, "a link reads as the file it names");

  fs::remove(fresh);
  SaveTable(loaded, fresh);
  SaveTable(loaded, link);
  const TScoreList read = loaded;
  // A new best entry, so that the file is written (a save that changes nothing writes nothing).
  store.Add(loaded, "fuzz", std::numeric_limits<std::int32_t>::max());
  const TScoreList asAdded = loaded;
  store.Save(loaded);  // into the file as loaded
  RequireSameTable(loaded, LoadTable(file), "after a save the table is the file's");
  RequireLoadsBack(fresh, AsSaved(read), read, "a table saved to a new file loads back the same");
  RequireLoadsBack(file, AsSaved(asAdded), asAdded,
                   "a table saved over the fuzzed file loads back the same");
  RequireLoadsBack(target, AsSaved(read), read,
                   "a table saved through a link reaches the file it names");
  Require(fs::is_symlink(fs::symlink_status(link)), "the link stays a link");
  RequireNoTemporaryFiles();
  return 0;
}
