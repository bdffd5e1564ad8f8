// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Reads and writes whole files in binary mode, so line endings are not translated. Failures go
// through Fail, which takes the reason from errno and so must run before another call changes it.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& file) {
  throw std::runtime_error(std::string("cannot ") + what + " " + file.string() + ": " +
                           std::strerror(errno));
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("read", file);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) Fail("read", file);
  return bytes;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Without the flush, buffered bytes might fail only in the destructor, which reports nothing.
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
    Fail("write", file);
}
