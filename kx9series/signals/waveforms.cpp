/*
 * Computes buffers of 20-bit output codes from wave shapes and interleaves several buffers into
 * one stream. Each wave function hands `Generate` a lambda that gives the volts for an index, and
 * `Generate` clamps and converts them. The sine, triangle and sawtooth lambdas carry a running
 * value, so they rely on being called once per index, in rising order.
 */
#include "kx9series/signals/waveforms.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <numeric>

#include "common/converter_codes.h"
#include "common/rounding.h"
#include "common/text.h"
#include "common/win32/message_box.h"

namespace kx9::driver {
namespace {

constexpr uint32_t kNoiseMultiplier = 134'775'813;

// `NoiseWave` carries on from the value that its last call left here, so a further wave continues
// the sequence.
uint32_t noiseSeed = 0;

// `voltsAt` is asked for each index in order, so it may keep a running value.
template <typename VoltsAt>
Waveform Generate(const WaveShape& shape, VoltsAt voltsAt) {
  Waveform codes(shape.count);
  for (int32_t i = 0; i < shape.count; ++i) {
    codes[i] = VoltsToCode20Clamped(static_cast<float>(voltsAt(i)));
  }
  return codes;
}

int32_t PlaceInPeriod(const WaveShape& shape, int32_t index) {
  // The period is rounded down to whole values: 8 values in 2 periods make a period of 4, so index
  // 5 is at place 1. More periods than values would make the divisor 0.
  return index % (shape.count / shape.periods);
}

bool InFirstHalfPeriod(const WaveShape& shape, int32_t index) {
  // With an odd period the second half is the longer one: of 5 places, 0 and 1 are in the first
  // half.
  return PlaceInPeriod(shape, index) < shape.count / shape.periods / 2;
}

double ExactPeriod(const WaveShape& shape) {
  // Keeps the fraction that `PlaceInPeriod` drops; step sizes and the pulse width come from this
  // value.
  return static_cast<double>(shape.count) / shape.periods;
}

// Of all the steps of merging, only the second, taking the memory, can fail.
void ReportNoMemoryForMerging(int32_t total, size_t channels) {
  ShowMessage(Concat("Fehler 2: Exception aufgetreten, LaufVar: 0 von ", total, ", P: 00000000\r\n",
                     "Laufvar: 0   Anz_Kanaele: ", channels, "   dummylong: 0  dummyint: 0\r\n",
                     "Reale_Stuetzstellen: ", total));
}

}  // namespace

Waveform SineWave(const WaveShape& shape) {
  const double start = shape.phase * std::numbers::pi / 180;
  const double step = 2.0 * shape.periods * std::numbers::pi / shape.count;
  return Generate(shape, [&, angle = 0.0f](int32_t) mutable {
    // The step is added before the sine is taken, so index 0 already lies one step in. With 2
    // periods in 8 values a step is a quarter turn.
    angle = static_cast<float>(angle + step);
    return std::sin(start + angle) * shape.amplitude + shape.offset;
  });
}

Waveform SquareWave(const WaveShape& shape) {
  return Generate(shape, [&](int32_t i) {
    return (InFirstHalfPeriod(shape, i) ? shape.amplitude : -shape.amplitude) + shape.offset;
  });
}

Waveform TriangleWave(const WaveShape& shape) {
  // The ramp climbs by the amplitude in half a period and falls back: 4 V over 8 values from
  // offset 0 gives 1, 2, 3, 4, 3, 2, 1, 0.
  const auto step = static_cast<float>(shape.amplitude / (ExactPeriod(shape) / 2));
  return Generate(shape, [&, volts = shape.offset](int32_t i) mutable {
    return volts += InFirstHalfPeriod(shape, i) ? step : -step;
  });
}

Waveform PulseWave(const WaveShape& shape, int dutyPercent) {
  // A period of 8 at 25 percent has 2 values at the amplitude, then 6 at 0 V.
  const int32_t width = RoundToInt(ExactPeriod(shape) * dutyPercent / 100);
  return Generate(shape,
                  [&](int32_t i) { return PlaceInPeriod(shape, i) < width ? shape.amplitude : 0; });
}

Waveform SawtoothWave(const WaveShape& shape) {
  const auto step = static_cast<float>(shape.amplitude / ExactPeriod(shape));
  return Generate(shape, [&, ramp = 0.0f](int32_t i) mutable {
    // Setting the ramp anew at each period start keeps rounding errors from adding up: 4 V over 4
    // values gives 1, 2, 3, 4, then 1 again.
    ramp = PlaceInPeriod(shape, i) == 0 ? step : ramp + step;
    return shape.offset + ramp;
  });
}

Waveform NoiseWave(const WaveShape& shape) {
  const int64_t range = VoltsToCode20Clamped(shape.amplitude);
  return Generate(shape, [&](int32_t) {
    noiseSeed = noiseSeed * kNoiseMultiplier + 1;
    // The product is formed in 64 bits, and the division scales the seed to 0 up to `range` - 1: a
    // seed of 2^31 with a range of 1000 draws 500.
    const auto drawn = static_cast<int32_t>(noiseSeed * range / (int64_t{1} << 32));
    return drawn / kCodesPerVolt - shape.amplitude;
  });
}

int32_t LeastCommonMultiple(std::span<const int32_t> counts) {
  int64_t multiple = 1;
  for (const int32_t count : counts) {
    // `multiple` stays within 32 bits between rounds, so the 64-bit product cannot overflow.
    // Counts of 4 and 6 give 12; no counts give 1.
    multiple = std::min<int64_t>(std::lcm(multiple, count), INT32_MAX);
    if (multiple == INT32_MAX) break;
  }
  return static_cast<int32_t>(multiple);
}

Waveform InterleaveBuffers(std::span<const std::span<const int32_t>> buffers, int32_t count) {
  if (buffers.empty() || count < 1) return {};
  const size_t turns = count / buffers.size();
  const auto total = static_cast<int32_t>(turns * buffers.size());

  Waveform merged;
  try {
    // Takes all the memory at once, so the `push_back` calls below need none and cannot fail
    // halfway.
    merged.reserve(total);
  } catch (const std::exception&) {
    ReportNoMemoryForMerging(total, buffers.size());
    return {};
  }
  for (size_t turn = 0; turn < turns; ++turn) {
    for (const auto buffer : buffers) {
      // The remainder starts a short buffer again: 2 values over 5 turns are read as 0, 1, 0, 1,
      // 0.
      merged.push_back(buffer.empty() ? 0 : buffer[turn % buffer.size()]);
    }
  }
  return merged;
}

}  // namespace kx9::driver
