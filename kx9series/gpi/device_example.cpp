// The export through which DIAdem drives the measurement cycle, command by command.

#include <windows.h>

#include <cstdint>

#include "common/guard.h"
#include "kx9series/gpi/devices/devices.h"
#include "kx9series/gpi/devices/init_boards.h"
#include "kx9series/gpi/input/init_input_channels.h"
#include "kx9series/gpi/measurement/collect.h"
#include "kx9series/gpi/measurement/end.h"
#include "kx9series/gpi/measurement/finalize.h"
#include "kx9series/gpi/measurement/start.h"
#include "kx9series/gpi/measurement/transfer.h"
#include "kx9series/gpi/output/commands.h"
#include "kx9series/gpi/serve.h"

namespace kx9::driver {
namespace {

// The numbers are the agreement with DIAdem and must not be shifted to close the gap at 4. The
// fixed underlying type lets any number that arrives be held in the enumeration, even one without
// a name.
enum class DeviceCommand : uint32_t {
  kInitBoards = 0,
  kInitDevices = 1,
  kInitInputChannels = 2,
  kInitOutputChannels = 3,
  kFinalizeMeasureSettings = 5,
  kMeasureControl = 6,
  kTransferInputValues = 7,
  kTransferOutputValues = 8,
  kSignalMeasureEnd = 9,
  kDeviceMeasureStop = 10,
  kResetOutputChannels = 11,
  kEndInputChannels = 12,
  kCloseDevices = 13,
  kIgnoreCommand14 = 14,
};

// Works on a copy, so that the null check and the call that follows see the same group pointer
// even if the host's record changes in between. A sub-code without a case does nothing.
void MeasureControl(const MeasureControlRecord& hostRecord) {
  const MeasureControlRecord record = hostRecord;
  // The handlers take the group by reference, so a null pointer has to be stopped here.
  if (record.group == nullptr) return;
  switch (record.subCode) {
    case MeasureSubCode::kClearBusyFlags: return ClearBusyFlags(*record.group);
    case MeasureSubCode::kHandOver: return MeasureDataHandOver(*record.group);
    case MeasureSubCode::kHandOverAndStore: return MeasureDataHandOverStore(*record.group);
    case MeasureSubCode::kStartBlockMode: return BlockModeMeasureStart(*record.group);
    case MeasureSubCode::kStartAllCards: return MeasureStartAllCards(*record.group);
  }
}

// DIAdem also sends commands that ask nothing of these cards.
void Dispatch(DeviceCommand command, void* data) {
  // There is no default: a number without an enumerator, such as 4, matches no case and the
  // function simply returns.
  switch (command) {
    // Here the data is the host context itself, handed on as a pointer. The commands with a record
    // go through Serve instead.
    case DeviceCommand::kInitBoards: return InitBoards(static_cast<HostContext*>(data));
    case DeviceCommand::kInitDevices: return Serve(InitDevices, data);
    case DeviceCommand::kInitInputChannels: return Serve(InitInputChannels, data);
    case DeviceCommand::kInitOutputChannels: return Serve(InitOutputChannels, data);
    case DeviceCommand::kFinalizeMeasureSettings: return Serve(FinalizeMeasureSettings, data);
    case DeviceCommand::kMeasureControl: return Serve(MeasureControl, data);
    case DeviceCommand::kTransferInputValues: return Serve(TransferInputValues, data);
    case DeviceCommand::kTransferOutputValues: return Serve(TransferOutputValues, data);
    case DeviceCommand::kSignalMeasureEnd: return Serve(SignalMeasureEnd, data);
    case DeviceCommand::kDeviceMeasureStop: return Serve(DeviceMeasureStop, data);
    case DeviceCommand::kResetOutputChannels: return Serve(ResetOutputChannels, data);
    case DeviceCommand::kEndInputChannels: return Serve(EndInputChannels, data);
    case DeviceCommand::kCloseDevices: return Serve(CloseDevices, data);
    case DeviceCommand::kIgnoreCommand14: return;
  }
}

}  // namespace

// C linkage and WINAPI fix the export's name and calling convention, on which the host depends.
// The body runs inside Guarded as a whole, so a new command belongs in Dispatch.
extern "C" void WINAPI DeviceExample(uint32_t command, void* data) {
  Guarded([=] { Dispatch(static_cast<DeviceCommand>(command), data); });
}

}  // namespace kx9::driver
