// DIAdem's channel groups, and the way from a channel to its device and card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/short_string.h"
#include "kx9series/host/context.h"
#include "kx9series/host/devices.h"

namespace kx9::driver {

// How the values of a group travel.
enum class GroupMode : uint32_t {
  kSingleValues = 0,  // One value per channel on request.
  kBuffered = 1,      // A whole measurement into our buffer, then scan by scan to DIAdem.
  kToDisk = 3,        // A whole measurement into a file.
  kBlocks = 4,        // Block by block into DIAdem's buffers, while the card runs.
  kInterrupt = 5,     // One value per channel at every tick.
};

// The position of the channel's handle type in its list, plus 1.
enum class InputKind : uint8_t {
  kAnalog = 1,
  kDigitalBit,
  kDigitalByte,
  kDigitalWord,
  kCounter,
  kHighSpeedCounter,
  kPlainAnalog,  // No handle type has this kind, but the hand-over serves it.
};

enum class OutputKind : uint8_t {
  kAnalog = 1,
  kDigitalBit,
  kDigitalByte,
  kDigitalWord,
  kPwm,
  kAnalogFunction,
  kRelay,
  kFrequencyChange,
  kOnline,
};

constexpr bool IsAnalog(InputKind kind) {
  return kind == InputKind::kAnalog || kind == InputKind::kPlainAnalog;
}
constexpr bool IsDigital(InputKind kind) {
  return kind >= InputKind::kDigitalBit && kind <= InputKind::kDigitalWord;
}
constexpr bool IsCounter(InputKind kind) {
  return kind == InputKind::kCounter || kind == InputKind::kHighSpeedCounter;
}

struct [[gnu::packed]] InputChannelRecord {
  uint8_t device;  // From 1.
  int32_t number;  // On the card, from 0.
  InputKind kind;
  ShortString<0x23> typeName;
  // The group's first record holds these three for the whole group; they count 32-bit values.
  uint32_t readPosition;
  std::byte hostOwned2E[0x0E];
  uint32_t bufferCapacity;
  std::byte hostOwned40[0x0E];
  int32_t* buffer;
  std::byte hostOwned52[0x13];
};
static_assert(offsetof(InputChannelRecord, typeName) == 0x06);
static_assert(offsetof(InputChannelRecord, readPosition) == 0x2A);
static_assert(offsetof(InputChannelRecord, bufferCapacity) == 0x3C);
static_assert(offsetof(InputChannelRecord, buffer) == 0x4E);
static_assert(sizeof(InputChannelRecord) == 101);

struct [[gnu::packed]] OutputChannelRecord {
  uint32_t channelId;
  uint16_t channelWord;
  uint8_t device;  // From 1.
  int32_t number;  // On the card, from 0.
  OutputKind kind;
  ShortString<0x5D> typeName;
};
static_assert(offsetof(OutputChannelRecord, device) == 0x06);
static_assert(offsetof(OutputChannelRecord, typeName) == 0x0C);
static_assert(sizeof(OutputChannelRecord) == 106);

// DIAdem's services name a channel by its position in the group, counted from 1.
template <typename Channel>
struct [[gnu::packed]] ChannelGroupBlock {
  uint32_t id;
  DeviceListBlock* deviceList;
  std::byte hostOwned8;
  uint16_t channelCount;
  GroupMode mode;
  const void* interruptRoutine;  // DIAdem calls it with the group at every tick.
  Channel* channels;

  std::span<Channel> Channels() const { return {channels, channels ? channelCount : 0u}; }
  int32_t PositionOf(const Channel& channel) const { return &channel - channels + 1; }

  // The context for most services; the group's own one holds its value slots.
  HostContext* ListContext() const { return deviceList ? deviceList->context : nullptr; }

  // Null when the channel names no device of the list.
  [[gnu::always_inline]] DeviceRecord* DeviceOf(const Channel& channel) const {
    const bool listed = deviceList && deviceList->devices && channel.device >= 1 &&
                        channel.device <= deviceList->deviceCount;
    return listed ? &deviceList->devices[channel.device - 1] : nullptr;
  }

  // Below `kHostCardCount`; nothing when the channel's device is missing or bound to no card.
  std::optional<int> CardOf(const Channel& channel) const {
    return CardOfDevice(DeviceOf(channel));
  }
  std::optional<int> FirstCard() const {
    return Channels().empty() ? std::nullopt : CardOf(Channels().front());
  }
};
static_assert(offsetof(ChannelGroupBlock<InputChannelRecord>, channelCount) == 0x09);
static_assert(offsetof(ChannelGroupBlock<InputChannelRecord>, channels) == 0x13);

struct [[gnu::packed]] InputGroup : ChannelGroupBlock<InputChannelRecord> {
  uint16_t handOverLimit;  // The most values that one of DIAdem's block buffers takes.
  HostContext* context;
};
static_assert(sizeof(InputGroup) == 0x19 + sizeof(HostContext*));

struct [[gnu::packed]] OutputGroup : ChannelGroupBlock<OutputChannelRecord> {
  HostContext* context;
};
static_assert(sizeof(OutputGroup) == 0x17 + sizeof(HostContext*));

enum class MeasureSubCode : uint32_t {
  kClearBusyFlags = 0,
  kHandOver = 1,
  kHandOverAndStore = 3,
  kStartBlockMode = 4,
  kStartAllCards = 5,
};

struct [[gnu::packed]] MeasureControlRecord {
  InputGroup* group;
  std::byte hostOwned4[0x15];
  MeasureSubCode subCode;
  std::byte hostOwned1D[0x64];
};
static_assert(offsetof(MeasureControlRecord, subCode) == 0x19);
static_assert(sizeof(MeasureControlRecord) == 129);

struct [[gnu::packed]] MeasureEndRecord {
  InputGroup* group;
};

}  // namespace kx9::driver
