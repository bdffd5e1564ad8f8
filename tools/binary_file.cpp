// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/binary_file.h"

#include <fstream>
#include <stdexcept>

// Truncates the file, writes the whole span in one call and tests the stream once at the end.
void WriteBinaryFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so an error that shows only then still reaches the test below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}
