// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "scores/files/descriptor.h"
#include "scores/files/link_target.h"
#include "scores/files/temp_file.h"
#include "scores/files/write_error.h"

namespace {

constexpr const char* TooLarge = "it is larger than 1 MiB";

TFileContent Unreadable(std::string problem) {
  return {TFileState::Unreadable, {}, std::move(problem), {}, {}};
}

TFileContent UnreadableByErrno() { return Unreadable(std::strerror(errno)); }

// Stops one byte past the limit, so a huge file costs no more than a large one.
TFileContent ReadUpToLimit(TDescriptor fd, const struct stat& status) {
  std::array<char, 65536> buffer{};
  TFileContent content{TFileState::Read, {}, {}, VersionOf(status), {}};
  for (;;) {
    const ssize_t count = ::read(fd.Get(), buffer.data(), buffer.size());
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return UnreadableByErrno();
    if (count > 0) content.Bytes.append(buffer.data(), static_cast<std::size_t>(count));
    if (content.Bytes.size() > MaxFileSize) return Unreadable(TooLarge);
  }
  content.Open = std::move(fd);
  return content;
}

// Root may write to anything, so the owner's write bit counts as well as the access rights.
bool MayReplace(const TLinkTarget& target, const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0 &&
         ::faccessat(target.Folder.Get(), target.Name.c_str(), W_OK,
                     AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

// The rename has already happened; syncing the folder only makes it durable sooner.
void SyncFolder(const TLinkTarget& target) {
  const TDescriptor fd(::openat(target.Folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

// Non-blocking, so that opening a FIFO does not wait for a writer; a link is not followed.
TDescriptor OpenToRead(int folder, const std::string& name) {
  return TDescriptor(
      ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
}

TFileContent MissingOrUnreadable(int error) {
  if (error == ENOENT || error == ENOTDIR) return {};
  return Unreadable(std::strerror(error));
}

TFileContent ReadOpened(TDescriptor fd) {
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return UnreadableByErrno();
  if (!S_ISREG(status.st_mode)) return Unreadable("it is not a regular file");
  return ReadUpToLimit(std::move(fd), status);
}

TFileContent ReadFileIn(int folder, const std::string& name) {
  TDescriptor fd = OpenToRead(folder, name);
  if (!fd.IsOpen()) return MissingOrUnreadable(errno);
  return ReadOpened(std::move(fd));
}

// Writes the bytes beside the end of `target` as the file is to be and puts them in place of the
// version read; nothing when anything fails.
std::optional<TReplacement> WriteReplacement(const TLinkTarget& target, std::string_view bytes,
                                             const std::optional<TFileVersion>& read) {
  if (bytes.size() > MaxFileSize) return std::nullopt;
  const int folder = target.Folder.Get();
  struct stat old {};
  const bool exists = ::fstatat(folder, target.Name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return std::nullopt;
  if (exists && !MayReplace(target, old)) return std::nullopt;
  ClearLeftoverTempFiles(folder, target.Name);
  TTempFile temp(folder, target.Name);
  if (!temp.IsOpen()) return std::nullopt;
  if (exists && !temp.KeepOwnerAndMode(old)) return std::nullopt;
  if (!temp.Write(bytes)) return std::nullopt;
  const std::optional<TReplaceResult> result = temp.ReplaceVersion(read);
  if (!result) return std::nullopt;
  TReplacement replacement{*result, {}};
  if (*result == TReplaceResult::ReplacedOther)
    replacement.Displaced = ReadFileIn(folder, temp.DisplacedName());
  return replacement;
}

}  // namespace

// A link that takes the end's place after the way there was found is judged in its turn.
TFileContent ReadWholeFile(const std::filesystem::path& file) {
  constexpr int MaxWalks = 3;
  for (int walk = 1;; ++walk) {
    const TLinkTarget target = LinkTarget(file);
    if (!target.Refused.empty()) return Unreadable(target.Refused);
    if (target.Error != 0) return MissingOrUnreadable(target.Error);
    TDescriptor fd = OpenToRead(target.Folder.Get(), target.Name);
    if (fd.IsOpen()) return ReadOpened(std::move(fd));
    if (errno != ELOOP || walk == MaxWalks) return MissingOrUnreadable(errno);
  }
}

TReplacement ReplaceReadFile(const std::filesystem::path& file, std::string_view bytes,
                             const std::optional<TFileVersion>& read) {
  const TLinkTarget target = LinkTarget(file);
  std::optional<TReplacement> replacement;
  if (target.Reached()) replacement = WriteReplacement(target, bytes, read);
  if (!replacement) throw TWriteError(file);
  if (replacement->Result != TReplaceResult::FileChanged) SyncFolder(target);
  return std::move(*replacement);
}
