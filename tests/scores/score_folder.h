/*
 * Reads and writes whole files as raw bytes and gives a test a folder that lasts as long as its
 * object. Comparing two snapshots of that folder shows whether a step changed a name, type,
 * permission, link or byte below it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <system_error>

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A new folder below the temporary folder, removed with everything in it.
class TTempFolder {
 public:
  TTempFolder()
      : Path(std::filesystem::temp_directory_path() /
             ("bolvane-scores-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directory(Path);
  }
  ~TTempFolder() {
    std::error_code ignored;
    // A test may have taken away the write permission that removal needs. The error_code overloads
    // keep failures from throwing out of the destructor.
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(Path, ignored);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Root() const { return Path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

  // Every entry below the folder with its type, permission bits, link target and, for files,
  // bytes.
  std::map<std::filesystem::path, std::string> Snapshot() const {
    namespace fs = std::filesystem;
    std::map<fs::path, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path)) {
      // This describes a link itself instead of following it, so dangling and looping links can be
      // recorded too.
      const fs::file_status status = entry.symlink_status();
      std::string& description = entries[entry.path()];
      description = std::to_string(static_cast<int>(status.type())) + " " +
                    std::to_string(static_cast<int>(status.permissions()));
      if (fs::is_symlink(status)) description += " -> " + fs::read_symlink(entry.path()).string();
      if (fs::is_regular_file(status)) description += " " + ReadBytes(entry.path());
    }
    return entries;
  }

 private:
  std::filesystem::path Path;
};
