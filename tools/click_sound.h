// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int ClickSampleRate = 44100;

// The sound of a removed group: a short knock of stone on stone, 16-bit mono samples at
// ClickSampleRate, peaking well below full scale and fading to silence.
std::vector<std::int16_t> SynthesizeClick();
