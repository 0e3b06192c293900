// A counter or high-speed counter: its mode, its clock and its scaling.
#pragma once

#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

void SetUpCounterInput(const InputChannel& channel);

// Gives the card's SSI interface the word width and the clock of the channel's settings.
void SetUpSsiInterface(const InputChannel& channel);

}  // namespace kx9::driver
