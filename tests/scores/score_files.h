#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "score_entries.h"
#include "scores/score_file.h"

inline const TEntries DefaultTable = {
    {"Orimdal", 5000}, {"Varnip", 4000}, {"Telquo", 3000},  {"Morsket", 2000}, {"Pindral", 1500},
    {"Quasker", 1400}, {"lubrow", 1300}, {"KRAVUNI", 1200}, {"OBBRA", 1100},   {"Q-Forbant", 1000},
};

inline TEntries Load(const std::filesystem::path& file) {
  TScoreList list;
  LoadScores(list, file);
  return EntriesOf(list);
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own for one test, removed after it.
class TTempFolder {
 public:
  TTempFolder() {
    std::random_device seed;
    Path = std::filesystem::temp_directory_path() / ("bolvane-scores-" + std::to_string(seed()));
    std::filesystem::create_directory(Path);
  }
  ~TTempFolder() { std::filesystem::remove_all(Path); }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Root() const { return Path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

  // Every entry below the folder with its type, permission bits and, for files, bytes.
  std::map<std::filesystem::path, std::string> Snapshot() const {
    std::map<std::filesystem::path, std::string> entries;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(Path)) {
      const std::filesystem::file_status status = entry.symlink_status();
      std::string& description = entries[entry.path()];
      description = std::to_string(static_cast<int>(status.type())) + " " +
                    std::to_string(static_cast<int>(status.permissions()));
      if (std::filesystem::is_regular_file(status)) description += " " + ReadBytes(entry.path());
    }
    return entries;
  }

 private:
  std::filesystem::path Path;
};
