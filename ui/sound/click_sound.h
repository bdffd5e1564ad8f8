// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

#include "ui/sound/click_stream.h"

// The removal sound, read once and started without waiting. A missing file gives the system's
// beep; a file that isn't PCM WAV, or no sound server, leaves the game silent without a word;
// one too large to be a click is not read, and the terminal is told so.
class TClickSound {
 public:
  explicit TClickSound(const std::filesystem::path& path);
  TClickSound(const TClickSound&) = delete;
  TClickSound& operator=(const TClickSound&) = delete;

  // Opens the sound output, which takes a while, so it is left out of the start-up; Play opens
  // it first if nothing did.
  void Open();
  void Play();

 private:
  bool fileFound_;
  std::optional<TWaveSound> sound_;  // read, until the output is opened
  TClickStream stream_;
};
