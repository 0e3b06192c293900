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

namespace kx9::driver {
namespace {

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

void MeasureControl(const MeasureControlRecord& hostRecord) {
  const MeasureControlRecord record = hostRecord;
  if (record.group == nullptr) return;
  switch (record.subCode) {
    case MeasureSubCode::kClearBusyFlags: return ClearBusyFlags(*record.group);
    case MeasureSubCode::kHandOver: return MeasureDataHandOver(*record.group);
    case MeasureSubCode::kHandOverAndStore: return MeasureDataHandOverStore(*record.group);
    case MeasureSubCode::kStartBlockMode: return BlockModeMeasureStart(*record.group);
    case MeasureSubCode::kStartAllCards: return MeasureStartAllCards(*record.group);
  }
}

// Hands a handler the host record that it takes.
template <typename Record>
void Run(void (*handler)(Record&), void* data) {
  if (data != nullptr) handler(*static_cast<Record*>(data));
}

// DIAdem also sends commands that ask nothing of these cards.
void Dispatch(DeviceCommand command, void* data) {
  switch (command) {
    case DeviceCommand::kInitBoards: return InitBoards(static_cast<HostContext*>(data));
    case DeviceCommand::kInitDevices: return Run(InitDevices, data);
    case DeviceCommand::kInitInputChannels: return Run(InitInputChannels, data);
    case DeviceCommand::kInitOutputChannels: return Run(InitOutputChannels, data);
    case DeviceCommand::kFinalizeMeasureSettings: return Run(FinalizeMeasureSettings, data);
    case DeviceCommand::kMeasureControl: return Run(MeasureControl, data);
    case DeviceCommand::kTransferInputValues: return Run(TransferInputValues, data);
    case DeviceCommand::kTransferOutputValues: return Run(TransferOutputValues, data);
    case DeviceCommand::kSignalMeasureEnd: return Run(SignalMeasureEnd, data);
    case DeviceCommand::kDeviceMeasureStop: return Run(DeviceMeasureStop, data);
    case DeviceCommand::kResetOutputChannels: return Run(ResetOutputChannels, data);
    case DeviceCommand::kEndInputChannels: return Run(EndInputChannels, data);
    case DeviceCommand::kCloseDevices: return Run(CloseDevices, data);
    case DeviceCommand::kIgnoreCommand14: return;
  }
}

}  // namespace

extern "C" void WINAPI DeviceExample(uint32_t command, void* data) {
  Guarded([=] { Dispatch(static_cast<DeviceCommand>(command), data); });
}

}  // namespace kx9::driver
