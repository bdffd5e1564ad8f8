// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/temp_file.h"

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
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Only the names this file gives, so that no file of the player's own is ever taken for one.
bool IsTempName(std::string_view name, std::string_view prefix) {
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

// The file open as `fd` still stands at `path`.
bool IsNamed(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

// Only a regular file that no process holds locked, and that still stands at its name.
void RemoveIfAbandoned(const fs::path& path) {
  const TDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (IsNamed(fd.Get(), path)) ::unlink(path.c_str());
}

}  // namespace

TTempFile::TTempFile(const fs::path& file) : file_(file) {
  if (!Open()) fd_ = TDescriptor();
}

TTempFile::~TTempFile() {
  if (!path_.empty()) ::unlink(path_.c_str());
}

// 0666 less the umask, as for any new file. Between making the file and locking it, another
// save may take it for a leftover and remove it: then it takes another name.
bool TTempFile::Open() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = RandomTempPath(file_);
    fd_ = TDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd_.IsOpen()) {
      if (errno != EEXIST) return false;
      continue;
    }
    if (::flock(fd_.Get(), LOCK_EX | LOCK_NB) == 0 && IsNamed(fd_.Get(), path)) {
      path_ = path;
      return true;
    }
  }
  return false;
}

// Owner and group first, since a change of owner clears the set-ID bits. Only root may give a
// file to another user, and only a member of a group to that group: what the system refuses
// stays the saver's.
bool TTempFile::KeepOwnerAndMode(const struct stat& old) {
  if (::fchown(fd_.Get(), old.st_uid, old.st_gid) != 0)
    static_cast<void>(::fchown(fd_.Get(), static_cast<uid_t>(-1), old.st_gid) == 0);
  return ::fchmod(fd_.Get(), old.st_mode & 07777) == 0;
}

bool TTempFile::Write(std::string_view bytes) { return WriteAll(fd_.Get(), bytes); }

// The descriptor, and with it the lock, stays open until the name is gone.
bool TTempFile::TakePlace() {
  if (std::rename(path_.c_str(), file_.c_str()) != 0) return false;
  path_.clear();
  return true;
}

// Checked once the content is on disk, however long that took; the swap then closes the gap
// between the check and the rename, in which another copy's save could still come.
std::optional<TReplaceResult> TTempFile::ReplaceVersion(const std::optional<TFileVersion>& read) {
  if (::fsync(fd_.Get()) != 0) return std::nullopt;
  if (VersionAt(file_) != read) return TReplaceResult::FileChanged;
  const unsigned how = read ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, file_.c_str(), how) != 0) {
    if (errno == EEXIST || errno == ENOENT) return TReplaceResult::FileChanged;
    // A filesystem that can do neither leaves the check above as all there is.
    if (errno != EINVAL) return std::nullopt;
    if (!TakePlace()) return std::nullopt;
    return TReplaceResult::Replaced;
  }
  if (read && VersionAt(path_) != read) return TReplaceResult::ReplacedOther;
  if (read) ::unlink(path_.c_str());
  path_.clear();
  return TReplaceResult::Replaced;
}

void ClearLeftoverTempFiles(const fs::path& file) {
  const std::string prefix = TempPrefix(file);
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(file), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (IsTempName(entry->path().filename().string(), prefix)) RemoveIfAbandoned(entry->path());
  }
}
