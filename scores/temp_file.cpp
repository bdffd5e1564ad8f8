/*
 * Builds a file's new content in a locked temporary file beside it, then renames that over the
 * target. The constructor tries an unnamed file first and a named one second; callers check
 * IsOpen, write, then call ReplaceFile. Path holds the temporary name still to be removed, if
 * there is one, and the lock on Fd lets ClearLeftoverTempFiles tell a live file from an abandoned
 * one.
 */
#include "scores/temp_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TempSuffix = ".tmp";

std::string TempPrefix(const fs::path& file) { return "." + file.filename().string() + "."; }

// A bare file name has an empty parent path, which can't be opened as a folder.
fs::path FolderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

fs::path RandomTempPath(const fs::path& file) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  return FolderOf(file) /
         (TempPrefix(file) + std::to_string(random() % 1000000000) + std::string(TempSuffix));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, so the loop goes on with the rest; an interrupted call is
    // simply repeated.
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Only the names this file gives, so that no file of the player's own is ever taken for one.
bool IsTempName(std::string_view name, std::string_view prefix) {
  // The <= demands at least one digit, since all_of is true for an empty range.
  if (name.size() <= prefix.size() + TempSuffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(TempSuffix))
    return false;
  const std::string_view number =
      name.substr(prefix.size(), name.size() - prefix.size() - TempSuffix.size());
  return std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Only a regular file that no process holds locked, and that still stands at its name.
void RemoveIfAbandoned(const fs::path& path) {
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO from blocking the open.
  const TDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  struct stat named {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  // The name may have been renamed or reused since the open, so it goes only if it still leads to
  // the locked file.
  if (::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) ::unlink(path.c_str());
}

}  // namespace

TTempFile::TTempFile(const fs::path& file) : File(file) {
  // Without the lock the descriptor is dropped, so IsOpen reports the failure; the destructor
  // still removes a named file.
  if ((OpenUnnamed() || OpenNamed()) && ::flock(Fd.Get(), LOCK_EX | LOCK_NB) != 0)
    Fd = TDescriptor();
}

TTempFile::~TTempFile() {
  if (!Path.empty()) ::unlink(Path.c_str());
}

// 0666 less the umask, as for any new file.
bool TTempFile::OpenUnnamed() {
  Fd = TDescriptor(::open(FolderOf(File).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  return Fd.IsOpen();
}

bool TTempFile::OpenNamed() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = RandomTempPath(File);
    Fd = TDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (Fd.IsOpen()) {
      Path = path;
      return true;
    }
    // Only a name clash is worth another random number.
    if (errno != EEXIST) return false;
  }
  return false;
}

// Through /proc, since linking a descriptor directly needs a privilege players lack.
bool TTempFile::GiveName() {
  const std::string self = "/proc/self/fd/" + std::to_string(Fd.Get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = RandomTempPath(File);
    // linkat never overwrites an existing name, so the file gets a temporary one and the rename
    // does the replacing.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      Path = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TTempFile::SetMode(mode_t mode) { return ::fchmod(Fd.Get(), mode) == 0; }

bool TTempFile::Write(std::string_view bytes) { return WriteAll(Fd.Get(), bytes); }

// The descriptor, and with it the lock, stays open until the name is gone.
bool TTempFile::ReplaceFile() {
  // The content must reach the disk before the rename, or a crash could leave the target
  // incomplete.
  if (::fsync(Fd.Get()) != 0) return false;
  if (Path.empty() && !GiveName()) return false;
  if (std::rename(Path.c_str(), File.c_str()) != 0) return false;
  // Keeps the destructor from unlinking a name this object no longer owns.
  Path.clear();
  return true;
}

void ClearLeftoverTempFiles(const fs::path& file) {
  const std::string prefix = TempPrefix(file);
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(file), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (IsTempName(entry->path().filename().string(), prefix)) RemoveIfAbandoned(entry->path());
  }
}
