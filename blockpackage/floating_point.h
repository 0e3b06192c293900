// The floating-point environment that the package and the libraries it calls count on.
#pragma once

#include <cstdint>

namespace kx9::blocks {

// Masks every x87 exception and rounds to the nearest double. A library may change this as it is
// loaded, and may leave an exception pending.
inline void ResetFloatingPoint() {
  constexpr uint16_t kControlWord = 0x27F;
  asm volatile("fnclex; fldcw %0" : : "m"(kControlWord));
}

}  // namespace kx9::blocks
