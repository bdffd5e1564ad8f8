// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/click_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Synthesizes the click from nothing but these constants. Knock adds three decaying sines and a
// burst of noise and shapes the sum with Envelope; SynthesizeClick then scales the result to a
// fixed peak and rounds it to 16 bits. Times are in seconds.
constexpr double Duration = 0.040;
constexpr double AttackTime = 0.0003;
constexpr double FadeOutTime = 0.005;
constexpr double NoiseDecay = 0.0015;
constexpr double NoiseLevel = 0.25;
constexpr double PeakLevel = 0.6;

struct Partial {
  double frequency;
  double level;
  double decay;
};

// Inharmonic partials that die away quickly sound like a hard knock rather than a tone.
constexpr std::array<Partial, 3> Partials{{
    {1150, 0.55, 0.012},
    {2650, 0.35, 0.006},
    {4300, 0.20, 0.003},
}};

double Envelope(double t) {
  const double attack = 1 - std::exp(-t / AttackTime);
  const double untilEnd = Duration - t;
  const double fade =
      untilEnd >= FadeOutTime ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / FadeOutTime);
  return attack * fade;
}

std::vector<double> Knock() {
  // The fixed seed makes every call return the same samples.
  std::minstd_rand noise(20240917);
  // 0.040 s at 44100 Hz is 1764 samples.
  const auto sampleCount = static_cast<std::size_t>(Duration * ClickSampleRate);
  std::vector<double> signal(sampleCount);
  for (std::size_t i = 0; i < sampleCount; ++i) {
    const double t = static_cast<double>(i) / ClickSampleRate;
    double value = 0;
    for (const Partial& p : Partials) {
      value += p.level * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * p.frequency * t);
    }
    // Maps the generator's whole range onto -1..1.
    const double white = 2.0 * (noise() - noise.min()) / (noise.max() - noise.min()) - 1;
    value += NoiseLevel * std::exp(-t / NoiseDecay) * white;
    signal[i] = Envelope(t) * value;
  }
  return signal;
}

}  // namespace

std::vector<std::int16_t> SynthesizeClick() {
  const std::vector<double> signal = Knock();
  double peak = 0;
  for (const double value : signal) peak = std::max(peak, std::abs(value));
  // The loudest sample lands at 0.6 * 32767, about 19660, whatever the levels of the partials add
  // up to.
  const double gain = PeakLevel * 32767 / peak;
  std::vector<std::int16_t> samples;
  samples.reserve(signal.size());
  for (const double value : signal) {
    samples.push_back(static_cast<std::int16_t>(std::lround(value * gain)));
  }
  return samples;
}
