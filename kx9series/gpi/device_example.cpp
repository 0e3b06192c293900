// The export through which DIAdem drives the measurement cycle, command by command.

#include <windows.h>

#include <cstdint>

#include "common/guard.h"
#include "kx9series/gpi/input/init_input_channels.h"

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
};

// Each command reads `data` in its own way: as a host handle, or as the address of a host record.
void Dispatch(DeviceCommand command, void* data) {
  switch (command) {
    case DeviceCommand::kInitInputChannels:
      return InitInputChannels(*static_cast<InputGroup*>(data));
    default: break;  // DIAdem also sends commands that ask nothing of these cards.
  }
}

}  // namespace

extern "C" void WINAPI DeviceExample(uint32_t command, void* data) {
  Guarded([=] { Dispatch(static_cast<DeviceCommand>(command), data); });
}

}  // namespace kx9::driver
