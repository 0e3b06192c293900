/*
 * Sets up the three modes in which the cards sample on their own clock. Each entry point reserves
 * what its mode needs and then calls LoadGroup with that mode's rules, which resets the cards'
 * state, loads the channels in order and sets the rates last. The reservation hangs on the group's
 * first record or on the card's memory block.
 */
#include "kx9series/gpi/input/group/group_setup.h"

#include <windows.h>

#include <algorithm>

#include "kx9series/card/page_buffer.h"
#include "kx9series/gpi/input/group/channel_loader.h"
#include "kx9series/gpi/input/group/group_rate.h"
#include "kx9series/gpi/input/group/mode_rules.h"
#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {
namespace {

// Runs through the whole group before anything is loaded, since a reset between two channels of
// one card would lose the count that picks their settings entries. Repeating it for a card does no
// harm.
void PrepareCards(const InputGroup& group, const ModeRules& rules) {
  ForEachInputChannel(group, [&rules](const InputChannel& channel) {
    DriverCard& state = channel.State();
    state.discardFirstValues = true;
    state.inputKindCounts = {};
    if (rules.clearsOutputCounts) state.outputKindCounts = {};
  });
}

void LoadGroup(const InputGroup& group, const ModeRules& rules) {
  PrepareCards(group, rules);

  ChannelLoader loader(rules, group.channelCount);
  try {
    ForEachInputChannel(group, [&loader](const InputChannel& channel) {
      CardAcquisitionFlags& flags = channel.State().acquisitionFlags;
      (IsCounter(channel.kind) ? flags.readout : flags.acquisition).used = true;
      loader.Load(channel);
    });
  } catch (const GroupSetupAbandoned&) {
    // No rate is set for a group whose loading was abandoned.
    return;
  }
  // With an error pending from loading, this sets nothing, because its walk over the channels ends
  // at once.
  SetGroupRate(group, rules, loader.Loaded());
}

// The buffer stays with the first record until DIAdem ends the group.
bool ReserveBuffer(InputGroup& group) {
  constexpr uint64_t kSpareValues = 65536;
  constexpr uint64_t kBytesPerValue = 8;

  const HostGroup host = WithListContext(group);
  const uint64_t scans = uint64_t{HostValuesPerChannel(host)} * HostPassCount(host);
  const uint64_t values = scans * group.channelCount;
  // For example, 1000 values per channel, 10 passes and 4 channels make 40,000 values; with the
  // spare ones that is 105,536 values or 844,288 bytes. The capacity recorded below leaves out the
  // spare ones.
  const uint64_t bytes = kBytesPerValue * (std::min<uint64_t>(values, UINT32_MAX) + kSpareValues);

  InputChannelRecord& first = group.Channels().front();
  void* buffer = first.buffer;
  const bool reserved = AllocBuffer(buffer, bytes) == AllocResult::kOk;
  first.buffer = static_cast<int32_t*>(buffer);
  first.readPosition = 0;
  first.bufferCapacity = reserved ? static_cast<uint32_t>(values) : 0;
  // Windows may refuse to keep so much resident; the measurement works all the same.
  if (reserved) VirtualLock(buffer, static_cast<SIZE_T>(bytes));
  return reserved;
}

}  // namespace

void InputGroupSetupA(InputGroup& group) { LoadGroup(group, kBlockModeRules); }

void InputGroupSetupB(InputGroup& group) {
  // ReserveBuffer takes the first record, so there must be one.
  if (group.Channels().empty()) return;
  if (!ReserveBuffer(group)) {
    return ReportDriverError(DriverError::kNoMemory, HostGroupName(WithListContext(group)));
  }
  LoadGroup(group, kBufferedModeRules);
}

void InputGroupSetupC(InputGroup& group) {
  if (group.Channels().empty()) return;
  const HostGroup host = WithListContext(group);
  InputChannelRecord& first = group.Channels().front();
  DriverMemoryBlock* memory = MemoryOf(group.DeviceOf(first));
  if (memory == nullptr) return ReportDriverError(DriverError::kCardNotOpen);
  // The card's memory block has room for one host array, so a second disk group is turned away
  // before the count of the first is overwritten.
  if (memory->hostArray != nullptr) {
    return ReportDriverError(DriverError::kSecondDiskGroup, HostGroupName(host));
  }
  memory->hostArrayCount = HostValuesPerChannel(host) * group.channelCount;
  first.bufferCapacity = memory->hostArrayCount;
  LoadGroup(group, kDiskModeRules);
}

}  // namespace kx9::driver
