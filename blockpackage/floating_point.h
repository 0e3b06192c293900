// The floating-point environment that the package and the libraries it calls count on.
#pragma once

#include <xmmintrin.h>

#include <cstdint>

namespace kx9::blocks {

// Masks every exception and rounds to the nearest double, in the x87 unit and in the SSE unit that
// we compute with. A library may change this as it is loaded, and may leave an exception pending.
inline void ResetFloatingPoint() {
  constexpr uint16_t kControlWord = 0x27F;
  asm volatile("fnclex; fldcw %0" : : "m"(kControlWord));
  _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST);
}

}  // namespace kx9::blocks
