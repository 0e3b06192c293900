/*
 * Winds a measurement down through each card's run state. SignalMeasureEnd moves running cards to
 * kEndSignalled, and DeviceMeasureStop takes only cards in that state, stops the masters and sets
 * them idle, so it has nothing to stop unless the signal came first. EndInputChannels does not
 * look at the run state: it releases what belongs to the group's mode, then stops each card by the
 * kinds of its channels.
 */
#include "kx9series/gpi/measurement/end.h"

#include <array>
#include <optional>
#include <utility>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/card/page_buffer.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/measurement/collect.h"
#include "kx9series/gpi/measurement/status_output.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// DIAdem's own arrays hold 16-bit elements.
constexpr uint32_t kHostElementSize = 2;

// With both flags set only the acquisition is stopped here; StopCards deals with the readout on
// its own.
void StopMaster(int card) {
  const auto& [acquisition, readout] = DriverCardOf(card).acquisitionFlags;
  if (acquisition.used) {
    MeasureStop(card);
  } else if (readout.used) {
    RealtimeStop(card);
  }
}

// Tells DIAdem what the measured-data file holds.
void StoreDriverSettings(InputGroup& group, const DeviceRecord& device) {
  const auto name = CardConfigTable(FindBoardIndex(device.boardName.View())).DiskDatName.View();
  if (!IsDataFileName(name)) return;
  HostDataFilePath(group.context, name);
  HostDescribeDataFile(group, CollectedValueCount(group), name);
}

void EndDiskGroup(InputGroup& group, const DeviceRecord* device) {
  if (device == nullptr) return;
  // Comes before the early return below, so the file is described even when there is no array to
  // free.
  StoreDriverSettings(group, *device);
  DriverMemoryBlock* memory = device->memory;
  if (memory == nullptr || memory->hostArray == nullptr) return;
  HostFree(group.context, &memory->hostArray, memory->hostArrayCount, kHostElementSize);
}

// Works on the first channel's record alone, which carries the buffer of the whole group.
void ReleaseGroup(InputGroup& group, InputChannelRecord& first) {
  switch (group.mode) {
    case GroupMode::kSingleValues:
    case GroupMode::kInterrupt:
      // The interrupt-time routine leaves this mark when DIAdem has refused a tick.
      if (first.device == 0) {
        ReportDriverError(DriverError::kGroupWithoutDevice, HostGroupName(WithListContext(group)));
      }
      break;
    case GroupMode::kBuffered: {
      void* buffer = first.buffer;
      FreeBuffer(buffer);
      // FreeBuffer was given a local copy of the pointer, so without this the record would go on
      // pointing at freed memory.
      first.buffer = nullptr;
      break;
    }
    case GroupMode::kToDisk: EndDiskGroup(group, group.DeviceOf(first)); break;
    case GroupMode::kBlocks:
      if (first.buffer == nullptr) break;
      HostFree(group.context, &first.buffer, first.bufferCapacity, kHostElementSize);
      break;
  }
}

void StopCards(const InputGroup& group) {
  std::array<bool, kHostCardCount> acquisitionStopped{}, readoutStopped{};
  for (const InputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    if (!card) continue;
    ClearMeasureConfigured(*card);
    // In blocks, a later card of the group may acquire nothing but ports.
    const bool acquired =
        IsAnalog(channel.kind) || (group.mode == GroupMode::kBlocks && IsDigital(channel.kind));
    // The exchange comes last in the condition, so only an acquired channel sets the mark: three
    // analog channels on one card give one MeasureStop.
    if (acquired && !std::exchange(acquisitionStopped[*card], true)) {
      MeasureStop(*card);
    }
    if (IsCounter(channel.kind) && !CardSetup(*card).peripheryModule &&
        !std::exchange(readoutStopped[*card], true)) {
      RealtimeStop(*card);
    }
  }
}

}  // namespace

void SignalMeasureEnd(const MeasureEndRecord& record) {
  if (record.group == nullptr) return;
  const InputGroup& group = *record.group;
  for (const InputChannelRecord& channel : group.Channels()) {
    const std::optional<int> card = group.CardOf(channel);
    // A card's second channel finds kEndSignalled here, so the end is marked and the status output
    // dropped once per card.
    if (!card || !IsCardOpen(*card) || CardSettings(*card).runState != RunState::kRunning) continue;
    CardSettings(*card).runState = RunState::kEndSignalled;
    DropMeasurementStatus(*card);
    MeasureMarkEnded(*card);
  }
}

void DeviceMeasureStop(const DeviceListBlock& list) {
  for (const DeviceRecord& device : list.Devices()) {
    const int card = FindBoardIndex(device.boardName.View());
    if (!IsCardOpen(card)) continue;
    // Done for each open card, whatever its run state: while the mark stands, FinalizeCard does
    // not download the configuration again.
    ClearMeasureConfigured(card);
    if (CardSettings(card).runState != RunState::kEndSignalled) continue;
    // A card that is not a master gets no stop of its own here, yet turns idle like the others.
    if (CardConfigTable(card).SMS == SmsMode::kMaster) StopMaster(card);
    CardSettings(card).runState = RunState::kIdle;
  }
}

void EndInputChannels(InputGroup& group) {
  if (group.Channels().empty()) return;
  ReleaseGroup(group, group.Channels().front());
  StopCards(group);
}

}  // namespace kx9::driver
