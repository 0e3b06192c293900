// DIAdem's measurement services.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kx9series/host/context.h"
#include "kx9series/host/devices.h"
#include "kx9series/host/groups.h"

namespace kx9::driver {

// A group as the services want it named.
struct HostGroup {
  HostContext* context;
  uint32_t id;
};

// Most services get the device list's context; a few get the group's own.
template <typename Channel>
HostGroup WithListContext(const ChannelGroupBlock<Channel>& group) {
  return {group.ListContext(), group.id};
}
template <typename Group>
HostGroup WithOwnContext(const Group& group) {
  return {group.context, group.id};
}

// Memory. `pointerField` is the address of the pointer that DIAdem sets or frees.

uint32_t HostMemoryAvailable(HostContext* context);
bool HostHasRoomFor(HostContext* context, uint32_t values);
bool HostAllocate(HostContext* context, void* pointerField, uint16_t count, uint32_t elementSize);
void HostFree(HostContext* context, void* pointerField, uint16_t count, uint32_t elementSize);

// Keeps the memory resident for the interrupt-time routines.
void HostLockMemory(HostContext* context, const void* start, uint32_t length);

// Locks a card's register window and takes it out of DIAdem's memory supervision. False when
// DIAdem's library for that cannot be loaded.
bool HostProtectRegisterWindow(HostContext* context, const void* window);

// Set-up.

void HostAnnounceDevices(DeviceListBlock& list);
void HostAnnounceGroup(InputGroup& group);

// The group's values will come in blocks.
void HostAnnounceBlocks(HostGroup group);

std::string HostGroupName(HostGroup group);
std::string HostChannelName(HostGroup group, int32_t position);

// The type of the raw values of a channel.
enum class RawType : int32_t { kInteger = 4, kSingle = 6, kDouble = 7 };

// DIAdem shows raw value * factor + offset.
struct Scaling {
  double factor = 1.0;
  double offset = 0.0;
  RawType type = RawType::kInteger;
};

void HostSetInputScaling(HostGroup group, int32_t position, const Scaling& scaling);
void HostSetOutputScaling(HostGroup group, int32_t position, const Scaling& scaling);

// Seconds between two scans: what the user asked for, and what the card really does.
double HostSamplingInterval(HostGroup group);
void HostSetSamplingInterval(HostGroup group, double seconds);

uint32_t HostValuesPerChannel(HostGroup group);
uint16_t HostPassCount(HostGroup group);

// What the user has chosen to start the group: the trigger input of the card, or DIAdem itself.
bool HostWantsHardwareTrigger(HostGroup group);
bool HostWantsSoftwareTrigger(HostGroup group);

// What the user has attached to a group that a measurement in one piece cannot honour.
struct GroupConditions {
  bool hasText;
  bool hasCode;
};

GroupConditions HostGroupConditions(HostGroup group);

// Measuring.

// Hands over one value of the channel at that position.
void HostTakeValue(const InputGroup& group, int32_t position, int32_t value);

// True when DIAdem has put a new value for the channel into `group.context->value`.
bool HostFetchValue(const OutputGroup& group, const OutputChannelRecord& channel);

// Room for the group's next block; empty when DIAdem has none.
std::span<int32_t> HostBlockBuffer(const InputGroup& group);
void HostTakeBlock(const InputGroup& group, int32_t scans);

bool HostHasEndedMeasurement(HostContext* context);
void HostEndPass(HostGroup group);

// The measured-data file.

std::string HostDataFilePath(HostContext* context, std::string_view diskDatName);
void HostDescribeDataFile(InputGroup& group, uint32_t valueCount, std::string_view diskDatName);

}  // namespace kx9::driver
