// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/read_only_file.h"

#include <fcntl.h>
#include <unistd.h>

// Opens the path by system call and hands the descriptor to the QFile, which closes it from then
// on.
bool OpenReadOnly(QFile& file, const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return false;
  if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(descriptor);
  return false;
}
