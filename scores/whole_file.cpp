/*
 * Reads a file whole, and replaces one by writing a temporary file beside it and renaming that
 * over the old one, so a reader that opens the file finds the old content or the new, not a
 * mixture. Reading reports failure in the returned state, replacing by throwing TWriteError. The
 * steps of a replacement depend on their order: check the old file, create the temporary one, copy
 * the mode, write, flush, close, rename, sync the folder. A failure before the rename leaves the
 * old file untouched.
 */
#include "scores/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "scores/write_error.h"

namespace {

class TDescriptor {
 public:
  explicit TDescriptor(int fd = -1) : Fd(fd) {}
  ~TDescriptor() {
    if (IsOpen()) ::close(Fd);
  }
  TDescriptor(TDescriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
  TDescriptor& operator=(TDescriptor&& other) noexcept {
    if (this != &other) {
      if (IsOpen()) ::close(Fd);
      Fd = std::exchange(other.Fd, -1);
    }
    return *this;
  }

  bool IsOpen() const { return Fd >= 0; }
  int Get() const { return Fd; }
  // The number is given up before close() reports, so the destructor can't close it again after a
  // failure, when it may already belong to another file.
  bool Close() { return ::close(std::exchange(Fd, -1)) == 0; }

 private:
  int Fd;
};

// Reads until read() returns 0, since a short count is not the end. On failure `bytes` may hold a
// part.
bool ReadAll(int fd, std::string& bytes) {
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    // write() may take less than it was given; the rest goes into the next round.
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// A new file beside `file`, removed again unless it was renamed over `file`.
class TTempFile {
 public:
  explicit TTempFile(const std::filesystem::path& file) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && !Fd.IsOpen(); ++attempt) {
      Path = file.parent_path() / ("." + file.filename().string() + "." +
                                   std::to_string(random() % 1000000000) + ".tmp");
      // 0666 less the umask, as for any new file.
      Fd = TDescriptor(::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      // O_EXCL refuses a name already in use, and then another number is drawn; any other error
      // would come again, so it ends the attempts.
      if (!Fd.IsOpen() && errno != EEXIST) break;
    }
    Owned = Fd.IsOpen();
  }
  ~TTempFile() {
    if (Owned) ::unlink(Path.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  bool IsOpen() const { return Fd.IsOpen(); }
  bool SetMode(mode_t mode) { return ::fchmod(Fd.Get(), mode) == 0; }
  bool Write(std::string_view bytes) { return WriteAll(Fd.Get(), bytes); }

  bool RenameOver(const std::filesystem::path& file) {
    // Flushed before the rename, or a crash could leave the new name on content that never reached
    // the disk.
    if (::fsync(Fd.Get()) != 0 || !Fd.Close()) return false;
    if (std::rename(Path.c_str(), file.c_str()) != 0) return false;
    Owned = false;
    return true;
  }

 private:
  std::filesystem::path Path;
  TDescriptor Fd;
  bool Owned = false;
};

// The rename has already happened; syncing the folder only makes it durable sooner.
void SyncFolder(const std::filesystem::path& file) {
  // A bare file name has an empty parent path, which open() would refuse.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

bool WriteReplacement(const std::filesystem::path& file, std::string_view bytes) {
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  // Only ENOENT means a new file; after any other error the old file's mode would be unknown.
  if (!exists && errno != ENOENT) return false;
  // Root may write to anything, so the owner's write bit is checked, not access rights.
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return false;
  TTempFile temp(file);
  if (!temp.IsOpen()) return false;
  // The mask drops the file type and keeps the permission and set-id bits: 0100644 gives 0644.
  if (exists && !temp.SetMode(old.st_mode & 07777)) return false;
  return temp.Write(bytes) && temp.RenameOver(file);
}

}  // namespace

TFileContent ReadWholeFile(const std::filesystem::path& file) {
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const TDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.IsOpen()) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {missing ? TFileState::Missing : TFileState::Unreadable, {}};
  }
  struct stat status {};
  TFileContent content{TFileState::Read, {}};
  // Checked on the open descriptor, so the file tested is the one read.
  if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      !ReadAll(fd.Get(), content.Bytes))
    return {TFileState::Unreadable, {}};
  return content;
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (!WriteReplacement(file, bytes)) throw TWriteError(file);
  SyncFolder(file);
}
