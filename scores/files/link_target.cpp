// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/files/link_target.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int MaxHops = 40;  // as the kernel allows

// Puts the steps of `path` before those still to take; "." is no step.
void PutSteps(std::deque<std::string>& steps, const fs::path& path) {
  std::vector<std::string> names;
  for (const fs::path& part : path.relative_path())
    if (!part.empty() && part != ".") names.push_back(part.string());
  steps.insert(steps.begin(), names.begin(), names.end());
}

TDescriptor StartOf(const fs::path& path) {
  return TDescriptor(::open(path.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Root's links are the system's own, which the player trusts as he trusts the system.
bool MayFollow(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

std::string UserName(uid_t uid) {
  const passwd* entry = ::getpwuid(uid);
  if (entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
  return "user " + std::to_string(uid);
}

// Read from the link held open, so that it is the text of the link whose owner was checked.
std::optional<std::string> LinkText(const TDescriptor& link) {
  std::array<char, PATH_MAX> text{};
  const ssize_t length = ::readlinkat(link.Get(), "", text.data(), text.size());
  if (length < 0) return std::nullopt;
  if (static_cast<std::size_t>(length) == text.size()) {
    errno = ENAMETOOLONG;
    return std::nullopt;
  }
  return std::string(text.data(), static_cast<std::size_t>(length));
}

TLinkTarget Failed(int error) {
  TLinkTarget target;
  target.Error = error;
  return target;
}

TLinkTarget EndAt(TLinkTarget target, const fs::path& folder, std::string name) {
  target.Path = folder / name;
  target.Name = std::move(name);
  return target;
}

TLinkTarget Refuse(TLinkTarget target, const fs::path& folder, std::string name, uid_t owner) {
  target.Refused = (folder / name).string() + " is a link made by " + UserName(owner) +
                   ", not by this user or root, so it is not followed";
  return EndAt(std::move(target), folder, std::move(name));
}

}  // namespace

// Step by step from the folder reached so far, each step opened as it stands (O_PATH |
// O_NOFOLLOW): a link is judged by the owner of the very link whose text is then followed.
TLinkTarget LinkTarget(const fs::path& file) {
  TLinkTarget target;
  target.Folder = StartOf(file);
  fs::path folder = file.root_path();
  std::deque<std::string> steps;
  PutSteps(steps, file);
  int hops = 0;
  while (target.Folder.IsOpen() && !steps.empty()) {
    std::string name = std::move(steps.front());
    steps.pop_front();
    TDescriptor step(::openat(target.Folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!step.IsOpen() || ::fstat(step.Get(), &status) != 0) {
      if (errno != ENOENT || !steps.empty()) return Failed(errno);
      return EndAt(std::move(target), folder, std::move(name));  // nothing stands there yet
    }
    if (S_ISLNK(status.st_mode)) {
      if (!MayFollow(status))
        return Refuse(std::move(target), folder, std::move(name), status.st_uid);
      const std::optional<std::string> text = LinkText(step);
      if (!text) return Failed(errno);
      if (++hops > MaxHops) return Failed(ELOOP);
      const fs::path next = *text;
      if (next.is_absolute()) {
        target.Folder = StartOf(next);
        folder = next.root_path();
      }
      PutSteps(steps, next);
      continue;
    }
    if (steps.empty()) return EndAt(std::move(target), folder, std::move(name));
    if (!S_ISDIR(status.st_mode)) return Failed(ENOTDIR);
    target.Folder = std::move(step);
    folder /= name;
  }
  return Failed(target.Folder.IsOpen() ? EISDIR : errno);
}
