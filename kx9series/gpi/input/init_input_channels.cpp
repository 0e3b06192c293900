/*
 * Sets up an input group in two passes. The first visits each channel, readies its card and passes
 * it to the set-up for its kind; the second hands the whole group to its mode. Kinds must be
 * filled in before either pass, because each InputChannel copies the kind from its record.
 */
#include "kx9series/gpi/input/init_input_channels.h"

#include "kx9series/card/functions/card_modes.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/input/channels/analog_input.h"
#include "kx9series/gpi/input/channels/counter_input.h"
#include "kx9series/gpi/input/channels/digital_input.h"
#include "kx9series/gpi/input/group/group_checks.h"
#include "kx9series/gpi/input/group/group_setup.h"
#include "kx9series/gpi/input/input_channel.h"
#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/handles.h"

namespace kx9::driver {
namespace {

constexpr uint16_t kHandOverLimit = 4096;

void SetUpChannel(const InputChannel& channel) {
  ReportUnlessOpen(channel.card);
  RunControlSet(channel.card, RunControl::kSettingUp);

  // Anything that is neither digital nor a counter is treated as analog here.
  if (IsDigital(channel.kind)) {
    SetUpDigitalInput(channel);
  } else if (IsCounter(channel.kind)) {
    SetUpCounterInput(channel);
  } else {
    SetUpAnalogInput(channel);
  }
  ++channel.KindCount();
}

void SetUpMode(InputGroup& group) {
  switch (group.mode) {
    case GroupMode::kSingleValues:
      // The change stays in the group, so later readers see the interrupt mode. The routine is
      // stored in either case.
      if (HardwareDialogModel().interruptMeasurement) group.mode = GroupMode::kInterrupt;
      group.interruptRoutine = reinterpret_cast<const void*>(&IntrInputValueGet);
      break;
    case GroupMode::kBuffered:
      if (CheckChannelGroup(group)) InputGroupSetupB(group);
      break;
    case GroupMode::kToDisk:
      if (CheckChannelGroupMemory(group)) InputGroupSetupC(group);
      break;
    case GroupMode::kBlocks: InputGroupSetupA(group); break;
    default:
      ReportDriverError(DriverError::kModeNotSupported, HostGroupName(WithListContext(group)));
  }
}

}  // namespace

void InitInputChannels(InputGroup& group) {
  for (InputChannelRecord& record : group.Channels()) {
    record.kind = InputKindOfHandle(record.typeName.View());
  }
  HostAnnounceGroup(group);
  // Cleared on all cards, since SetUpChannel counts upwards from here; LoadGroup clears the counts
  // of the group's cards again before loading.
  for (int card = 0; card < kHostCardCount; ++card) DriverCardOf(card).inputKindCounts = {};

  ForEachInputChannel(group, [&group](const InputChannel& channel) {
    group.handOverLimit = kHandOverLimit;
    SetUpChannel(channel);
  });

  // DIAdem has been told of any error, and decides itself whether the measurement goes ahead.
  ClearDriverError();
  SetUpMode(group);
}

}  // namespace kx9::driver
