// SPDX-License-Identifier: GPL-3.0-or-later
// make-icons {program|about SIZE FILE}...: draws the program icon or the About box's picture at
// SIZE pixels and saves it as PNG; the About picture keeps an 8-bit palette.
#include <QImage>
#include <QString>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/icon_art.h"
#include "tools/indexed_palette.h"
#include "tools/tool_main.h"

namespace {

constexpr std::string_view Usage = "usage: make-icons {program|about SIZE FILE}...";

QImage DrawIcon(std::string_view kind, int size) {
  if (kind == "program") return DrawProgramIcon(size);
  if (kind == "about") return ToIndexed8(DrawAboutPicture(size));
  throw std::invalid_argument(std::string(Usage));
}

void MakeIcon(std::string_view kind, const char* size, const char* file) {
  const QImage icon = DrawIcon(kind, std::stoi(size));
  if (!icon.save(QString::fromLocal8Bit(file), "PNG")) {
    throw std::runtime_error(std::string("cannot write ") + file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool("make-icons", [&] {
    const std::span<char*> args(argv + 1, static_cast<std::size_t>(argc - 1));
    if (args.empty() || args.size() % 3 != 0) throw std::invalid_argument(std::string(Usage));
    for (std::size_t i = 0; i < args.size(); i += 3) MakeIcon(args[i], args[i + 1], args[i + 2]);
  });
}
