// DIAdem's list of devices, and the block that we keep with each device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/short_string.h"
#include "kx9series/card/card_settings.h"
#include "kx9series/card/register_block.h"
#include "kx9series/host/context.h"

namespace kx9::driver {

// DIAdem can use cards 0 to 3.
inline constexpr int kHostCardCount = 4;

// Lies in memory that DIAdem gives us and keeps resident.
struct [[gnu::packed]] DriverMemoryBlock {
  RegisterBlock registers;
  int32_t card;
  InterfaceKind interfaceKind;
  std::byte unused2D[3];
  int32_t lowestDaCode;
  int32_t highestDaCode;
  void* hostArray;  // Of a measurement to disk; null when there is none.
  uint32_t hostArrayCount;
  std::byte unused40[12];

  int32_t LimitDaCode(int32_t code) const {
    return code > highestDaCode ? highestDaCode : code < lowestDaCode ? lowestDaCode : code;
  }
};
static_assert(offsetof(DriverMemoryBlock, card) == 0x28);
static_assert(offsetof(DriverMemoryBlock, lowestDaCode) == 0x30);
static_assert(offsetof(DriverMemoryBlock, hostArray) == 0x38);
static_assert(sizeof(DriverMemoryBlock) == 76);

struct [[gnu::packed]] DeviceRecord {
  DriverMemoryBlock* memory;
  std::byte hostOwned4[0x14];
  ShortString<0xC6> boardName;
  char text[17];
};
static_assert(offsetof(DeviceRecord, boardName) == 0x18);
static_assert(offsetof(DeviceRecord, text) == 0xDF);
static_assert(sizeof(DeviceRecord) == 240);

struct [[gnu::packed]] DeviceListBlock {
  std::byte hostOwned0[4];
  uint16_t deviceCount;
  std::byte hostOwned6[4];
  DeviceRecord* devices;
  HostContext* context;

  std::span<DeviceRecord> Devices() const { return {devices, devices ? deviceCount : 0u}; }
};
static_assert(offsetof(DeviceListBlock, deviceCount) == 0x04);
static_assert(offsetof(DeviceListBlock, devices) == 0x0A);
static_assert(offsetof(DeviceListBlock, context) == 0x0E);

// Null unless there is a device and it has been bound to a card. Always inline, because the
// interrupt-time routines may call nothing outside their own stretch of code.
[[gnu::always_inline]] inline DriverMemoryBlock* MemoryOf(const DeviceRecord* device) {
  DriverMemoryBlock* memory = device ? device->memory : nullptr;
  return memory && memory->card >= 0 && memory->card < kHostCardCount ? memory : nullptr;
}

inline std::optional<int> CardOfDevice(const DeviceRecord* device) {
  const DriverMemoryBlock* memory = MemoryOf(device);
  return memory ? std::optional(int{memory->card}) : std::nullopt;
}

}  // namespace kx9::driver
