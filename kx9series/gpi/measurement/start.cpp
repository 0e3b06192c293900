/*
 * Takes cards through kStarting to kRunning on one of two paths. MeasureStartAllCards follows the
 * group's device list and starts nothing on the card itself, while BlockModeMeasureStart follows
 * the channels and also sets the trigger, starts acquisition or readout and releases waiting
 * output data. The run state is what both leave behind: the block path skips a card that is
 * already running, and SignalMeasureEnd later ends only running cards.
 */
#include "kx9series/gpi/measurement/start.h"

#include "common/win32/message_box.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/measurement/status_output.h"
#include "kx9series/host/errors.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// An error, also one of an earlier command, ends the loop after the card at which it is seen.
template <typename Step>
void ForEachDeviceCard(const InputGroup& group, Step step) {
  if (group.deviceList == nullptr) return;
  for (const DeviceRecord& device : group.deviceList->Devices()) {
    if (const std::optional<int> card = CardOfDevice(&device)) {
      ReportUnlessOpen(*card);
      step(*card);
    }
    if (!NoErrorPending()) return;
  }
}

// A slave has been waiting for its master since it was armed.
void StartAcquisition(int card) {
  const auto status = MeasureStatusGet(card, StatusSelector::kAcquisition);
  // No status at all counts as a reason not to start, just like an acquisition that is already
  // active.
  if (status && !status->active && CardConfigTable(card).ChainMode() != SmsMode::kSlave) {
    MeasureStart(card);
  }
}

void StartBlocks(int card, const InputGroup& group, InputKind firstKind) {
  auto& [acquisition, readout] = DriverCardOf(card).acquisitionFlags;
  EnterStarting(card);
  // The trigger is set only while neither way has started, and ahead of the starts below.
  if (!acquisition.started && !readout.started) ApplyGroupTrigger(card, WithListContext(group));
  if (acquisition.used && !acquisition.started) StartAcquisition(card);
  // Counters behind an analog input are acquired with it, so only a leading one needs the readout.
  if (!(readout.used && readout.started) && IsCounter(firstKind)) RealtimeStart(card);
  // Both marks are set whichever way was started, so while they stand a further call neither sets
  // the trigger nor starts the acquisition again.
  acquisition.started = readout.started = true;
  StartPendingOutput(card);
  CardSettings(card).runState = RunState::kRunning;
}

}  // namespace

void MeasureStartAllCards(const InputGroup& group) {
  ForEachDeviceCard(group, [](int card) {
    EnterStarting(card);
    CardSettings(card).runState = RunState::kRunning;
  });
}

void BlockModeMeasureStart(const InputGroup& group) {
  for (const InputChannelRecord& channel : group.Channels()) {
    if (const std::optional<int> card = group.CardOf(channel)) {
      ReportUnlessOpen(*card);
      // The first channel of a card starts it, and its kind decides on the readout; later channels
      // of that card find kRunning and pass.
      if (CardSettings(*card).runState != RunState::kRunning) {
        StartBlocks(*card, group, channel.kind);
      }
    }
    // A break and not a return, so that the message below appears after an error too.
    if (!NoErrorPending()) break;
  }
  if (DriverSetup().debugStopAfterStart != 0) ShowMessage("BlockModeMeasureStart ausgeführt");
}

void ClearBusyFlags(const InputGroup& group) { ForEachDeviceCard(group, StartPendingOutput); }

void EnterStarting(int card) {
  CardSettings(card).runState = RunState::kStarting;
  SignalMeasurementStatus(card);
  ClearLastValues(card);
}

void ApplyGroupTrigger(int card, HostGroup group) {
  // Hardware wins when both triggers are wanted. Software alone gives .hardware = false and .both
  // = true; with neither, the card's trigger mode stays as it is.
  const bool hardware = HostWantsHardwareTrigger(group);
  if (!hardware && !HostWantsSoftwareTrigger(group)) return;
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  TriggerModeSet(card, {.hardware = hardware,
                        .both = !hardware,
                        .acquisition = record.online,
                        .realtime = record.realtime});
}

void StartPendingOutput(int card) {
  bool& pending = DriverCardOf(card).daData.startPending;
  // If DaStart fails the mark stays, and the next call tries again.
  if (pending && DaStart(card)) pending = false;
}

}  // namespace kx9::driver
