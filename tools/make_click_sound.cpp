// SPDX-License-Identifier: GPL-3.0-or-later
// make-click-sound FILE: synthesises the click of a removed group as a WAV file.
#include <filesystem>
#include <stdexcept>

#include "tools/click_sound.h"
#include "tools/tool_main.h"
#include "tools/wav_writer.h"

int main(int argc, char** argv) {
  return RunTool("make-click-sound", [&] {
    if (argc != 2) throw std::invalid_argument("usage: make-click-sound FILE");
    WriteWav(std::filesystem::path(argv[1]), SynthesizeClick(), ClickSampleRate);
  });
}
