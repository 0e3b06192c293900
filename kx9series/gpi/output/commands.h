// DIAdem's commands for an output group.
#pragma once

#include "kx9series/host/groups.h"

namespace kx9::driver {

// Checks each channel against its card, prepares the card, and tells DIAdem the scaling.
void InitOutputChannels(OutputGroup& group);

// Writes all the values that DIAdem has changed since the last call, whatever error is pending.
void TransferOutputValues(OutputGroup& group);

// Stops the generators and, where the board's settings ask for it, puts the outputs to rest.
void ResetOutputChannels(OutputGroup& group);

}  // namespace kx9::driver
