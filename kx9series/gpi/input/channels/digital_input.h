// A digital input: a bit, a byte or a word of the card's TTL lines.
#pragma once

#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

void SetUpDigitalInput(const InputChannel& channel);

}  // namespace kx9::driver
