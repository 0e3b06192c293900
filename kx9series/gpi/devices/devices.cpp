/*
 * Sets up the cards behind DIAdem's device list and closes them again. InitDevices gives each
 * device a block of host memory, applies the board's settings and then describes the card's
 * registers and output codes in that block. CloseDevices closes the card and returns the block to
 * the host.
 */
#include "kx9series/gpi/devices/devices.h"

#include <string>

#include "common/converter_codes.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/devices/card_configuration.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/host/errors.h"
#include "kx9series/host/services.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// Allocation and release must name the same size, so both use this one.
constexpr uint32_t kBlockSize = sizeof(DriverMemoryBlock);

void ReportDeviceError(const DeviceRecord& device) {
  ReportDriverError(DriverError::kDeviceSetUp, std::string(FieldText(device.text)));
}

// Null when DIAdem has no memory to spare.
DriverMemoryBlock* TakeMemoryBlock(HostContext* context, DeviceRecord& device) {
  // Asks for more than the block itself, so an exact fit is refused.
  if (HostMemoryAvailable(context) <= kBlockSize) return nullptr;
  if (!HostAllocate(context, &device.memory, 1, kBlockSize) || !device.memory) return nullptr;
  HostLockMemory(context, device.memory, kBlockSize);
  return device.memory;
}

// The code range follows the output range: -10 to 10 V if bipolar, otherwise 0 to 10 V. Without an
// adapter the registers stay empty.
DriverMemoryBlock DescribeCard(int card) {
  const TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  const bool bipolar = MeasurementSettingsTable(card).OutputRange == OutputVoltRange::kBipolar10;
  return {
      .registers = adapter ? adapter->Registers() : RegisterBlock{},
      .card = card,
      .interfaceKind = CardSettings(card).interfaceKind,
      .lowestDaCode = VoltsToCode20(bipolar ? -10.0f : 0.0f),
      .highestDaCode = VoltsToCode20(10.0f),
  };
}

// Without a memory block the function ends before the card is configured. The block carries the
// card's number from the start and is filled completely at the end.
void InitDevice(DeviceListBlock& list, DeviceRecord& device) {
  const int card = FindBoardIndex(device.boardName.View());
  if (IsBoardUninstalled(card)) ReportDriverError(DriverError::kCardUnsuitable);
  ReportUnlessOpen(card);

  HostAnnounceDevices(list);
  DriverMemoryBlock* memory = TakeMemoryBlock(list.context, device);
  if (memory == nullptr) return;
  *memory = {.card = card};

  // An unknown model has been given the settings in the places where other models keep them.
  const bool ready = ApplyCardConfiguration(card) && CardSettings(card).identified;
  // An error already pending counts against the device, even if its card has confirmed the
  // settings.
  if (!ready || !NoErrorPending()) ReportDeviceError(device);

  // Only now, since a card that has vanished meanwhile has lost its window.
  *memory = DescribeCard(card);
  // An empty register block has no window, and then there is nothing to protect.
  const auto* window = reinterpret_cast<const void*>(memory->registers.window);
  if (window && !HostProtectRegisterWindow(list.context, window)) ReportDeviceError(device);
}

}  // namespace

void InitDevices(DeviceListBlock& list) {
  // Clears the flag for all host cards, including those missing from this list, before the first
  // device is set up.
  for (int card = 0; card < kHostCardCount; ++card) DriverCardOf(card).daData.startPending = false;
  for (DeviceRecord& device : list.Devices()) InitDevice(list, device);
}

void CloseDevices(const DeviceListBlock& list) {
  for (DeviceRecord& device : list.Devices()) {
    if (const std::optional<int> card = CardOfDevice(&device); card && IsCardOpen(*card)) {
      // The run control is set while the card is still open.
      RunControlSet(*card, RunControl::kClosed);
      CardClose(*card);
    }
    // Stands outside the check above, so the block is also freed when the card was never opened.
    // It comes last because the block holds the card's number.
    if (device.memory) HostFree(list.context, &device.memory, 1, kBlockSize);
  }
}

}  // namespace kx9::driver
