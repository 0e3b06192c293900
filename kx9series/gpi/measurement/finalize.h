// The last step before a measurement starts: freezing its settings and arming the cards.
#pragma once

#include "kx9series/host/devices.h"

namespace kx9::driver {

// A card that is armed already keeps the settings that it was armed with, and is passed over. An
// error pending after any other device, also one of an earlier command, leaves the devices after it
// unarmed. So the first card that is not armed is always tried, and a download that a card refused
// is tried again by the next call.
void FinalizeMeasureSettings(const DeviceListBlock& list);

}  // namespace kx9::driver
