// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "scores/files/link_target.h"

namespace {

// Opens the folder and locks it by repeated tries. OpenFolderOf leaves its reason in errno, which
// the constructor reads at once, before another call can change it.
TDescriptor OpenFolderOf(const std::filesystem::path& file) {
  const TLinkTarget target = LinkTarget(file);
  errno = target.Error;
  if (!target.Folder.IsOpen()) return {};
  return TDescriptor(::openat(target.Folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

TFolderLock::TFolderLock(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : fd_(OpenFolderOf(file)) {
  if (!fd_.IsOpen()) {
    missing_ = errno == ENOENT || errno == ENOTDIR;
    why_ = std::strerror(errno);
    return;
  }
  constexpr std::chrono::milliseconds Pause{20};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Does not block, so the deadline can be kept. At least one try is made, even with no patience.
  while (!(held_ = ::flock(fd_.Get(), LOCK_EX | LOCK_NB) == 0)) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      why_ = std::strerror(errno);
      return;
    }
    // With 50 ms of patience, tries come at about 0, 20, 40 and 60 ms.
    if (std::chrono::steady_clock::now() >= deadline) {
      why_ = "another copy of the game held it for too long";
      return;
    }
    std::this_thread::sleep_for(Pause);
  }
}
