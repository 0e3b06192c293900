// Volts and ratios as KX9DLL takes them. Unlike the driver, the package cuts off instead of
// rounding.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/bits.h"
#include "common/converter_codes.h"
#include "common/rounding.h"

namespace kx9::blocks {

// A point of a characteristic curve may lie below -10 V.
inline int32_t VoltsToCurveCode(float volts) {
  return std::min(TruncateToInt(volts * kCodesPerVolt), kHighestCode20);
}

inline int32_t VoltsToCode20(float volts) {
  return std::max(VoltsToCurveCode(volts), kLowestCode20);
}

// The DSP's signed fraction in the low 24 bits; a ratio beyond -1 or +1 is cut off.
inline DspWord DoubleToDsp24(double ratio) {
  constexpr int32_t kOne = 1 << 23;
  return std::clamp(TruncateToInt(ratio * kOne), -kOne, kOne - 1) & kDspWordMask;
}

}  // namespace kx9::blocks
