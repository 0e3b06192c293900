// The periodic signals that an analog output can play, and the merging of several into one stream.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kx9::driver {

// 20-bit DA codes.
using Waveform = std::vector<int32_t>;

struct WaveShape {
  float amplitude = 0;  // Volts.
  float offset = 0;     // Volts; the pulse and the noise have none.
  float phase = 0;      // Degrees; only the sine has one.
  int32_t periods = 1;  // From 1 to `count`.
  int32_t count = 1;
};

// The sine and the two ramps begin one step after the start of their period.
Waveform SineWave(const WaveShape& shape);
Waveform SquareWave(const WaveShape& shape);
Waveform TriangleWave(const WaveShape& shape);
Waveform PulseWave(const WaveShape& shape, int dutyPercent);
Waveform SawtoothWave(const WaveShape& shape);

// Between the negated amplitude and 0 V, in the same sequence after every load of the library.
Waveform NoiseWave(const WaveShape& shape);

// Of counts above 0. A multiple beyond the 32-bit range gives the end of that range.
int32_t LeastCommonMultiple(std::span<const int32_t> counts);

// One value of each buffer in turn, `count` values rounded down to whole turns. A buffer that runs
// out starts again, and an empty one gives 0 V. Without memory: a message, and no values.
Waveform InterleaveBuffers(std::span<const std::span<const int32_t>> buffers, int32_t count);

}  // namespace kx9::driver
