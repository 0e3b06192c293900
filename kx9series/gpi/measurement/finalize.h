// The last step before a measurement starts: freezing its settings and arming the cards.
#pragma once

#include "kx9series/host/devices.h"

namespace kx9::driver {

// A card that is armed already keeps the settings that it was armed with. A pending error, also one
// of an earlier command, leaves the devices from there on unarmed.
void FinalizeMeasureSettings(const DeviceListBlock& list);

}  // namespace kx9::driver
