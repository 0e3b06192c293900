// One boot program and one kernel serve many models. What differs is handed to them from here.
#pragma once

#include <optional>

#include "common/bits.h"
#include "kx9series/card/status.h"

namespace kx9::driver {

// For the boot program. Every failure is `kTransferFailed`.
Status BusConfigSet(int card);

// For the kernel. Both give the DSP's answer; nothing when it fails or the model has no table.
std::optional<DspWord> MemoryMapSet(int card);
std::optional<DspWord> ModelTableLoad(int card);

}  // namespace kx9::driver
