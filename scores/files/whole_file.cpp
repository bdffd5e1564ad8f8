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
bool MayReplace(const std::filesystem::path& file, const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0 &&
         ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The rename has already happened; syncing the folder only makes it durable sooner.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

// Writes the bytes beside `file` (no link) as the file is to be and puts them in place of the
// version read; nothing when anything fails.
std::optional<TReplacement> WriteReplacement(const std::filesystem::path& file,
                                             std::string_view bytes,
                                             const std::optional<TFileVersion>& read) {
  if (bytes.size() > MaxFileSize) return std::nullopt;
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return std::nullopt;
  if (exists && !MayReplace(file, old)) return std::nullopt;
  ClearLeftoverTempFiles(file);
  TTempFile temp(file);
  if (!temp.IsOpen()) return std::nullopt;
  if (exists && !temp.KeepOwnerAndMode(old)) return std::nullopt;
  if (!temp.Write(bytes)) return std::nullopt;
  const std::optional<TReplaceResult> result = temp.ReplaceVersion(read);
  if (!result) return std::nullopt;
  TReplacement replacement{*result, {}};
  if (*result == TReplaceResult::ReplacedOther)
    replacement.Displaced = ReadWholeFile(temp.DisplacedPath());
  return replacement;
}

}  // namespace

TFileContent ReadWholeFile(const std::filesystem::path& file) {
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  TDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return UnreadableByErrno();
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return UnreadableByErrno();
  if (!S_ISREG(status.st_mode)) return Unreadable("it is not a regular file");
  return ReadUpToLimit(std::move(fd), status);
}

TReplacement ReplaceReadFile(const std::filesystem::path& file, std::string_view bytes,
                             const std::optional<TFileVersion>& read) {
  const std::filesystem::path target = LinkTarget(file);
  std::optional<TReplacement> replacement = WriteReplacement(target, bytes, read);
  if (!replacement) throw TWriteError(file);
  if (replacement->Result != TReplaceResult::FileChanged) SyncFolder(target);
  return std::move(*replacement);
}
