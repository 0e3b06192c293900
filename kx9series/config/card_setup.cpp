#include "kx9series/config/card_setup.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/card/startup/boot.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/card/startup/flash_info.h"
#include "kx9series/card/startup/program_load.h"
#include "kx9series/config/registry_settings.h"
#include "kx9series/host/devices.h"
#include "kx9series/settings/setup_values.h"

namespace kx9::driver {
namespace {

constexpr DWORD kBootWaitMs = 50;
constexpr DWORD kKernelWaitMs = 500;

constexpr std::string_view kFennModels[] = {
    "fennPCI/HS",       "fennPCI/HS_1",   "fennPCI/16/20", "fennPCI/16/20/B",
    "fennPCI/HS/16/20", "QV_RX-8 PCI/HS", "QV_RX-8 PCI/F", "QV_RX-16 PCI/HS",
    "QV_RX-16 PCI/F",   "ZO/Count8/HS",   "ZO/Count16/HS",
};

// Whoever left the lock set stopped in the middle of a command, so the kernel has to start anew.
bool RepairLock(TDSP56301_PCIAdapter& adapter) {
  if (adapter.UnlockAdapter() != Status::kOk || adapter.LockAdapter() != Status::kOk) return false;
  adapter.FlushReceiveFifo();
  return adapter.ClearKernelLoadedFlag() == Status::kOk && adapter.UnlockAdapter() == Status::kOk;
}

// A card whose kernel does not load is still classified and listed.
void StartKernel(int card) {
  CardPrepare(card);
  Sleep(kBootWaitMs);
  FlashInfoRead(card);
  LoadCardKernel(card);
  Sleep(kKernelWaitMs);
}

// A part code such as "Z06-1034-1" begins with the circuit board, here Z06.
void ClassifyByPartCode(TCardSettings& settings, std::string_view code) {
  if (code.size() < 3 || code.front() != 'Z') return;
  const char board = code[2];
  if (board >= '6' && board <= '8') {
    settings.interfaceKind = InterfaceKind::kFenn;
  } else if (board == '9') {
    settings.interfaceKind = InterfaceKind::kTervano;
    settings.largeBuffers = true;
  }
}

void Classify(int card) {
  TCardSettings& settings = CardSettings(card);
  settings.interfaceKind = InterfaceKind::kUnclassified;
  settings.largeBuffers = false;
  const CardInfoRecord info = FlashInfoRead(card);
  ClassifyByPartCode(settings, info.PartCode());

  // A model name that we know overrules the production number.
  if (std::ranges::count(kFennModels, info.modelName.View()) > 0) {
    settings.interfaceKind = InterfaceKind::kFenn;
    settings.largeBuffers = true;
  } else if (info.IsPeripheryModule()) {
    settings.interfaceKind = InterfaceKind::kFenn;
    CardSetup(card).peripheryModule = true;
  } else if (info.IsTervano()) {
    settings.interfaceKind = InterfaceKind::kTervano;
    settings.largeBuffers = true;
  }
}

int32_t CounterClockOf(const TCardSettings& settings) {
  const bool fast = settings.IsTervanoInterface()
                        ? !settings.Traits().slowClock
                        : settings.firmwareRevision >= kFastCounterFirmware;
  return fast ? kFastCounterClock : kSlowCounterClock;
}

void SetupCard(int card) {
  const CardOpening opening(card);
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (!opening || adapter == nullptr) return;

  if (DmaAvailable(card)) DriverSetup().dmaAvailableAny = true;
  if (adapter->IsAdapterLocked() && !RepairLock(*adapter)) return;
  if (!adapter->IsKernelLoaded()) StartKernel(card);
  IdentifyIfUnknown(card);
  Classify(card);
  RunControlSet(card, RunControl::kClosed);

  TCardSettings& settings = CardSettings(card);
  CardSetupValues& setup = CardSetup(card);
  if (settings.IsTervanoInterface()) {
    setup.amplifierCodes = DspParamRead(card, parameter::kAnalogExtension).value_or(0);
    setup.dspParameter10 = DspParamRead(card, parameter::kDigitalExtension).value_or(0);
  }
  ReadCardRegistrySettings(card);
  setup.outputChannelCount = kUsualChannelCount;
  settings.counterClock = CounterClockOf(settings);
  adapter->UnlockAdapter();
}

}  // namespace

void SetupCards() {
  for (int card = 0; card < kHostCardCount; ++card) CardOpen(card);
  const int openCards = OpenCardCount();
  for (int card = 0; card < openCards; ++card) SetupCard(card);
}

}  // namespace kx9::driver
