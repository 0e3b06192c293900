// Turning floating-point values into integers without undefined behaviour.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>

namespace kx9 {

// A value beyond the 32-bit range gives the end of that range, and one that is no number gives 0.
// std::clamp would take a reference to the argument, which the stack aligns to four bytes only.
inline double LimitToIntRange(double value) {
  if (std::isnan(value)) return 0;
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value;
}

// To the nearest integer, halves to the even neighbour.
inline int32_t RoundToInt(double value) {
  return _mm_cvtsd_si32(_mm_set_sd(LimitToIntRange(value)));
}

// Toward zero.
inline int32_t TruncateToInt(double value) { return static_cast<int32_t>(LimitToIntRange(value)); }

}  // namespace kx9
