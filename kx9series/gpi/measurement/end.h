// The three commands that end a measurement, in the order in which DIAdem gives them.
#pragma once

#include "kx9series/host/devices.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// None of them heeds a pending error, since that must not leave a card running.

// Marks the end on each running card of the group.
void SignalMeasureEnd(const MeasureEndRecord& record);

// Of the cards whose end is marked it stops the masters, and with them their slaves.
void DeviceMeasureStop(const DeviceListBlock& list);

// Gives back what the group's set-up took, and stops its cards.
void EndInputChannels(InputGroup& group);

}  // namespace kx9::driver
