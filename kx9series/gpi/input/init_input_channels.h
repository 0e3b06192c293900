// Setting up an input group: DIAdem asks for it once for each group of a measurement.
#pragma once

#include "kx9series/host/groups.h"

namespace kx9::driver {

// Checks each channel against its card, prepares the card for it and tells DIAdem its scaling. Then
// it loads the group onto the cards as the group's mode needs it.
void InitInputChannels(InputGroup& group);

}  // namespace kx9::driver
