// The online functions whose coefficients FLTCALC works out for the group's sampling rate.
#pragma once

#include "kx9series/card/functions/online_handle.h"
#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

// Each tells the user when the design fails, and then answers `kNoOnlineFunction`.

// Throws `GroupSetupAbandoned` when there is no memory for the coefficients.
OnlineHandle LoadFilter(const InputChannel& channel);

// A PID controller, and the D/A channel that puts out its result.
OnlineHandle LoadController(const InputChannel& channel);

}  // namespace kx9::driver
