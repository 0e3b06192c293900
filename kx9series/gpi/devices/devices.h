// Binding DIAdem's devices to cards for a measurement, and letting them go again.
#pragma once

#include "kx9series/host/devices.h"

namespace kx9::driver {

// An error in one device does not keep the later ones from being set up.
void InitDevices(DeviceListBlock& list);

void CloseDevices(const DeviceListBlock& list);

}  // namespace kx9::driver
