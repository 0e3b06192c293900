// The marks around the interrupt-time code, and the locking of what lies between them.

#include <cstdint>

#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/host/services.h"

namespace kx9::driver {
namespace {

// DIAdem is asked for more than the stretch itself, which also covers constants behind it.
constexpr uint32_t kLockedStretches = 4;

[[gnu::section(".intr$a"), gnu::noipa]] void IntrCodeBegin() {}
[[gnu::section(".intr$z"), gnu::noipa]] void IntrCodeEnd() {}

}  // namespace

void LockInterruptCode(HostContext* context) {
  const auto begin = reinterpret_cast<uintptr_t>(&IntrCodeBegin);
  const auto end = reinterpret_cast<uintptr_t>(&IntrCodeEnd);
  HostLockMemory(context, reinterpret_cast<const void*>(begin), kLockedStretches * (end - begin));
}

}  // namespace kx9::driver
