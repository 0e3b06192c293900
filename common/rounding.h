// Turning floating-point values into integers without undefined behaviour.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kx9 {

// To the nearest integer, halves to the even neighbour. A value beyond the 32-bit range gives the
// end of that range, and one that is no number gives 0.
inline int32_t RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  return _mm_cvtsd_si32(_mm_set_sd(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}

}  // namespace kx9
