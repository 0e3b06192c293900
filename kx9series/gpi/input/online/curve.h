// The characteristic curve through which the DSP maps the values of one analog input.
#pragma once

#include <cstdint>

#include "kx9series/card/functions/online_handle.h"
#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

// The channel's file holds one voltage a line; points that it does not reach are 0 V. Throws
// `GroupSetupAbandoned` when there is no such file.
OnlineHandle LoadCurve(const InputChannel& channel, int64_t points);

}  // namespace kx9::driver
