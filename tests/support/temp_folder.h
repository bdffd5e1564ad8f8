#pragma once

#include <QString>
#include <QTemporaryDir>
#include <filesystem>

// A folder of its own under the system's temporary folder, removed with all it holds.
class TTempFolder {
 public:
  // Throws std::runtime_error when the folder can't be made.
  TTempFolder();

  const std::filesystem::path& Path() const { return path_; }
  // As the game takes its folder: with the trailing separator.
  QString AppDir() const { return dir_.path() + "/"; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path path_;
};
