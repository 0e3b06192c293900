// What the two interrupt-time routines share: their section, and the way to a channel's card.
#pragma once

#include <cstdint>

#include "common/bits.h"
#include "kx9series/card/card_table.h"
#include "kx9series/gpi/digital_ports.h"
#include "kx9series/host/devices.h"

// At interrupt time only the locked section may run, so all that a routine uses is inlined into it.
// The linker orders the section by what follows the "$", which puts the routines between the marks.
#define KX9_INTERRUPT_ROUTINE [[gnu::section(".intr$m"), gnu::flatten]]

namespace kx9::driver {

// Null when the device has no register window, or the card has lost that window since.
inline TDSP56301_PCIAdapter* MappedAdapter(const DriverMemoryBlock* device) {
  if (device == nullptr || device->registers.window == 0) return nullptr;
  TDSP56301_PCIAdapter* adapter = cardStates[device->card].adapter.get();
  return adapter && adapter->Registers().window == device->registers.window ? adapter : nullptr;
}

// Where a digital channel of 1, 8 or 16 lines lies. Unlike the ordinary hand-over, a tick reaches
// further ports on the cards with 24 lines to a port.
inline PortField LocateAtTick(const DriverMemoryBlock& device, int width, int32_t channel) {
  const bool tervano = device.interfaceKind == InterfaceKind::kTervano;
  if (width == kWordLines) {
    return {channel, {.shift = tervano ? 0 : channel % 2 * kByteLines, .width = width}};
  }
  const int perPort = (tervano ? kTervanoPortLines : kFennPortLines) / width;
  return {channel / perPort, {.shift = channel % perPort * width, .width = width}};
}

}  // namespace kx9::driver
