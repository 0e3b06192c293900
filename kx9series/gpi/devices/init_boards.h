// The first command of every measurement: finding the cards and bringing them into a known state.
#pragma once

#include "kx9series/host/context.h"

namespace kx9::driver {

// A card that does not open is passed over in silence; only a device that names it is an error.
void InitBoards(HostContext* context);

}  // namespace kx9::driver
