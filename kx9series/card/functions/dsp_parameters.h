// Reading and writing the numbered registers of a card's DSP kernel.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "common/device/parameter_numbers.h"

namespace kx9::driver {

std::optional<DspWord> DspParamRead(int card, int32_t number);

// True when the DSP confirmed the value.
bool DspParamWrite(int card, int32_t number, DspWord value);

// Reads the parameter, clears the bits `clear`, sets the bits `set` and writes it back. After a
// failed read nothing is written.
bool DspParamChange(int card, int32_t number, DspWord clear, DspWord set);
bool DspParamChangeBit(int card, int32_t number, int bit, bool set);

}  // namespace kx9::driver
