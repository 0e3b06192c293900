// The devices and channel types that DIAdem offers its user for this driver.
#pragma once

#include "kx9series/host/configuration.h"

namespace kx9::driver {

// Asking for a counter type also puts that type's counters on the internal timer.
void GetChannelTypeInfo(ChannelTypeRequest& request);

}  // namespace kx9::driver
