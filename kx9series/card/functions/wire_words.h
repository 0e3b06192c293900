// The word formats and limits that several card functions share.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "common/bits.h"

namespace kx9::driver {

// A 32-bit count travels in the low halves of two words. One bit marks the word with the high half.
constexpr int32_t JoinCounterWords(DspWord first, DspWord second) {
  constexpr int kHighHalfBit = 23;
  const bool highFirst = TestBit(first, kHighHalfBit);
  return (highFirst ? first : second) << 16 | ((highFirst ? second : first) & 0xFFFF);
}

// How a conversion is to be amplified.
constexpr DspWord GainWord(int32_t gain, bool bipolar) {
  constexpr BitField kGain{.shift = 5, .width = 2};
  constexpr int kUnipolarBit = 7;
  return WithBit(kGain.With(0, gain), kUnipolarBit, !bipolar);
}

// A block of scans or frames is not empty and lies within `buffer`.
inline bool HoldsRows(std::span<const int32_t> buffer, int32_t rowLength, int32_t rows) {
  return rowLength > 0 && rows > 0 && int64_t{rowLength} * rows <= std::ssize(buffer);
}

inline bool IsUsableRate(double rate) { return std::isfinite(rate) && rate > 0; }

// A divider that lost its top bits on the way would run the card at a rate that nobody asked for.
constexpr bool IsDividerWord(int32_t word) { return word >= 0 && word <= kDspWordMask; }

}  // namespace kx9::driver
