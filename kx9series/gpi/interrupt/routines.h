// The routines that DIAdem calls at every tick of an interrupt-driven measurement.
#pragma once

#include <windows.h>

#include <cstdint>

#include "kx9series/host/context.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// Both skip a channel whose card is in use or does not answer. DIAdem ignores their results.
extern "C" int32_t WINAPI IntrInputValueGet(InputGroup* group);
int32_t WINAPI IntrOutputValueSet(OutputGroup* group);

// Has DIAdem keep the code of the two routines in memory.
void LockInterruptCode(HostContext* context);

}  // namespace kx9::driver
