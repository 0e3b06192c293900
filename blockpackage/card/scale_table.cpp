#include "blockpackage/card/scale_table.h"

#include <emmintrin.h>

#include "blockpackage/card/codes.h"

namespace kx9::blocks {
namespace {

constexpr int kHighestGainIndex = 3;
constexpr double kFullScaleVolts = 10.0;

// Adds a value at the end of each of the column's rounds.
void AppendToEach(std::vector<float>& column, int rounds, double value) {
  const int length = std::ssize(column) / rounds;
  for (int round = rounds; round > 0; --round) {
    column.insert(column.begin() + round * length, static_cast<float>(value));
  }
}

}  // namespace

// Factor and offset are five times a power of two, so single precision holds them exactly, and a
// 20-bit code times the factor too.
void ChannelScaleTable::Add(const SignalChannelEntry& channel) {
  const bool isUnipolar = channel.range == SignalInputRange::kUnipolar;
  double gain = channel.gain >= 0 && channel.gain <= kHighestGainIndex ? 1 << channel.gain : 1;
  if (isUnipolar) gain *= 2;

  AppendToEach(factors_, kScansPerRound, 1.0 / kCodesPerVolt / gain);
  AppendToEach(offsets_, kScansPerRound, isUnipolar ? kFullScaleVolts / gain : 0.0);
}

void ChannelScaleTable::Convert(std::span<const int32_t> codes, std::span<float> volts) const {
  const std::span factors = factors_;
  const std::span offsets = offsets_;
  size_t value = 0;
  size_t entry = 0;
  for (; value + 4 <= codes.size(); value += 4) {
    const __m128 group =
        _mm_cvtepi32_ps(_mm_loadu_si128(reinterpret_cast<const __m128i_u*>(&codes[value])));
    _mm_storeu_ps(&volts[value],
                  group * _mm_loadu_ps(&factors[entry]) + _mm_loadu_ps(&offsets[entry]));
    entry = entry + 4 == factors.size() ? 0 : entry + 4;
  }
  for (; value < codes.size(); ++value, ++entry) {
    volts[value] = static_cast<float>(codes[value]) * factors[entry] + offsets[entry];
  }
}

}  // namespace kx9::blocks
