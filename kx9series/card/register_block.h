// Where a card's registers are. Each DIAdem device keeps a copy for the interrupt-time routines.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kx9::driver {

// All zero while the card is not mapped.
struct [[gnu::packed]] RegisterBlock {
  uint32_t mappingHandle;  // Always 0 with this kernel driver.
  uintptr_t window;
  uintptr_t firstRegister;
  uintptr_t control;        // HCTR
  uintptr_t status;         // HSTR
  uintptr_t commandVector;  // HCVR
  uintptr_t transmit;       // HTXR
  uintptr_t receive;        // HRXS
  int32_t lastControl;
  int32_t lastCommandVector;
};
static_assert(offsetof(RegisterBlock, control) == 12);
static_assert(sizeof(RegisterBlock) == 40);

}  // namespace kx9::driver
