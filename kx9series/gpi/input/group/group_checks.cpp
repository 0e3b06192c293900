/*
 * Decides whether a group may be measured into the buffer or to disk, before anything is reserved
 * or loaded. Objections go out as driver errors, and the answer is simply whether one is pending,
 * so an error left from earlier also makes a check fail.
 */
#include "kx9series/gpi/input/group/group_checks.h"

#include <algorithm>

#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// An empty group passes, since all_of is true for no channels and the first is never looked at.
void CheckOneDevice(const InputGroup& group, HostGroup host) {
  const auto channels = group.Channels();
  const bool onOneDevice = std::ranges::all_of(channels, [&](const InputChannelRecord& channel) {
    return channel.device == channels.front().device;
  });
  if (NoErrorPending() && !onOneDevice) {
    ReportDriverError(DriverError::kSeveralDevices, HostGroupName(host));
  }
}

// Looks only at the first channel's card; CheckOneDevice then deals with groups spread over
// several devices.
void CheckNotLinearised(const InputGroup& group) {
  if (group.Channels().empty()) return;
  const std::optional<int> card = group.CardOf(group.Channels().front());
  if (card && ChannelSettingsTable(*card)[InputKind::kDigitalBit].Maskierung == 1) {
    ReportDriverError(DriverError::kLinearisedToDisk);
  }
}

void CheckHostHasRoom(const InputGroup& group, HostGroup host) {
  // Multiplied in 64 bits: 300,000,000 values for 16 channels make 4,800,000,000, which would wrap
  // to 505,032,704 in 32 bits and seem to fit.
  const uint64_t values = uint64_t{HostValuesPerChannel(host)} * group.Channels().size();
  if (values > UINT32_MAX || !HostHasRoomFor(host.context, static_cast<uint32_t>(values))) {
    ReportDriverError(DriverError::kNoMemory, HostGroupName(host));
  }
}

}  // namespace

bool CheckChannelGroup(const InputGroup& group) {
  const HostGroup host = WithOwnContext(group);
  if (HostGroupConditions(host).hasCode) {
    ReportDriverError(DriverError::kGroupConditionCode, HostGroupName(host));
  }
  CheckOneDevice(group, host);
  return NoErrorPending();
}

bool CheckChannelGroupMemory(const InputGroup& group) {
  const HostGroup host = WithListContext(group);
  const GroupConditions conditions = HostGroupConditions(host);
  if (conditions.hasText) {
    ReportDriverError(DriverError::kGroupConditionText, HostGroupName(host));
  } else if (conditions.hasCode) {
    ReportDriverError(DriverError::kGroupConditionCode, HostGroupName(host));
  }
  CheckNotLinearised(group);
  CheckOneDevice(group, host);
  // DIAdem is asked for room only when nothing else stands in the way.
  if (NoErrorPending()) CheckHostHasRoom(group, host);
  return NoErrorPending();
}

}  // namespace kx9::driver
