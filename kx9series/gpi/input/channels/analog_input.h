// An analog input: its range, and its scaling or characteristic curve.
#pragma once

#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

// The card has 16-bit converters only, or the user has chosen them.
bool Uses16BitInputs(int card);

void SetUpAnalogInput(const InputChannel& channel);

}  // namespace kx9::driver
