// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <random>
#include <utility>

namespace {

constexpr std::string_view TempSuffix = ".tmp";

std::string TempPrefix(std::string_view name) { return "." + std::string(name) + "."; }

std::string RandomTempName(std::string_view name) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  return TempPrefix(name) + std::to_string(random() % 1000000000) + std::string(TempSuffix);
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

// The file open as `fd` still stands at `name`.
bool IsNamed(int fd, int folder, const char* name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(opened, named);
}

bool IsOwnRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// Only a regular file of this user's that no process holds locked, and that still stands at
// its name; another user's is not even opened.
void RemoveIfAbandoned(int folder, const char* name) {
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !IsOwnRegularFile(named)) return;
  const TDescriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (!fd.IsOpen() || ::fstat(fd.Get(), &opened) != 0 || !SameFile(opened, named)) return;
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return;
  if (IsNamed(fd.Get(), folder, name)) ::unlinkat(folder, name, 0);
}

// Someone else owns it, or its group or everyone may write in it; ACL entries show in the
// group bits.
bool OthersMayWrite(const struct stat& folder) {
  return folder.st_uid != ::geteuid() || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

TTempFile::TTempFile(int folder, std::string name) : folder_(folder), name_(std::move(name)) {
  if (!Open()) fd_ = TDescriptor();
}

// In a folder that others may not write, the name is still the one made; in one that they may,
// they could as well remove whatever stands there themselves.
TTempFile::~TTempFile() {
  if (!temp_.empty()) ::unlinkat(folder_, temp_.c_str(), 0);
}

// 0666 less the umask, as for any new file. Between making the file and locking it, another
// save may take it for a leftover and remove it: then it takes another name.
bool TTempFile::Open() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = RandomTempName(name_);
    fd_ = TDescriptor(::openat(folder_, temp.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd_.IsOpen()) {
      if (errno != EEXIST) return false;
      continue;
    }
    if (::flock(fd_.Get(), LOCK_EX | LOCK_NB) == 0 && IsNamed(fd_.Get(), folder_, temp.c_str())) {
      temp_ = temp;
      return true;
    }
  }
  return false;
}

// Owner and group first, since a change of owner clears the set-ID bits. Only root may give a
// file to another user, and only a member of a group to that group: what the system refuses
// stays the saver's. Both go through the descriptor, so no name is followed.
bool TTempFile::KeepOwnerAndMode(const struct stat& old) {
  if (::fchown(fd_.Get(), old.st_uid, old.st_gid) != 0)
    static_cast<void>(::fchown(fd_.Get(), static_cast<uid_t>(-1), old.st_gid) == 0);
  return ::fchmod(fd_.Get(), old.st_mode & 07777) == 0;
}

bool TTempFile::Write(std::string_view bytes) { return WriteAll(fd_.Get(), bytes); }

// The descriptor, and with it the lock, stays open until the name is gone.
bool TTempFile::TakePlace() {
  if (::renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) return false;
  temp_.clear();
  return true;
}

// Checked once the content is on disk, however long that took; the swap then closes the gap
// between the check and the rename, in which another copy's save could still come.
std::optional<TReplaceResult> TTempFile::ReplaceVersion(const std::optional<TFileVersion>& read) {
  if (::fsync(fd_.Get()) != 0) return std::nullopt;
  if (VersionAt(folder_, name_) != read) return TReplaceResult::FileChanged;
  const unsigned how = read ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(folder_, temp_.c_str(), folder_, name_.c_str(), how) != 0) {
    if (errno == EEXIST || errno == ENOENT) return TReplaceResult::FileChanged;
    // A filesystem that can do neither leaves the check above as all there is.
    if (errno != EINVAL) return std::nullopt;
    if (!TakePlace()) return std::nullopt;
    return TReplaceResult::Replaced;
  }
  if (read) return CheckDisplaced(*read);
  temp_.clear();
  return TReplaceResult::Replaced;
}

// Another copy's save puts a regular file in place; anything else came from someone else and
// goes back where it stood, so a link put there stays as it is.
std::optional<TReplaceResult> TTempFile::CheckDisplaced(const TFileVersion& read) {
  struct stat displaced {};
  const bool seen = ::fstatat(folder_, temp_.c_str(), &displaced, AT_SYMLINK_NOFOLLOW) == 0;
  if (seen && !S_ISREG(displaced.st_mode)) {
    ::renameat2(folder_, temp_.c_str(), folder_, name_.c_str(), RENAME_EXCHANGE);
    return std::nullopt;
  }
  if (!seen || VersionOf(displaced) != read) return TReplaceResult::ReplacedOther;
  ::unlinkat(folder_, temp_.c_str(), 0);
  temp_.clear();
  return TReplaceResult::Replaced;
}

void ClearLeftoverTempFiles(int folder, std::string_view name) {
  TDescriptor listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  if (!listed.IsOpen() || ::fstat(listed.Get(), &status) != 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listed.Get()), &::closedir);
  if (!entries) return;
  listed.Release();
  const std::string prefix = TempPrefix(name);
  int left = OthersMayWrite(status) ? MaxSharedEntriesLookedAt : std::numeric_limits<int>::max();
  for (const dirent* entry; left > 0 && (entry = ::readdir(entries.get())) != nullptr; --left) {
    if (IsTempName(entry->d_name, prefix)) RemoveIfAbandoned(folder, entry->d_name);
  }
}
