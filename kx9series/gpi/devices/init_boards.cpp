#include "kx9series/gpi/devices/init_boards.h"

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/startup/boot.h"
#include "kx9series/card/startup/card_open.h"
#include "kx9series/card/startup/program_load.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/gpi/interrupt/routines.h"
#include "kx9series/host/errors.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

void ForgetLastMeasurement(int card) {
  TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  record.armed = record.online = record.outputUse = record.realtime = record.linearised = false;

  DriverCard& state = DriverCardOf(card);
  state.acquisitionFlags = {};
  state.firstCounterPending = true;
  state.boardChannelLimit = -1;
  state.collected = {};
  state.daData = {};
  state.generators.clear();

  // A card whose last measurement was broken off would count as running, and never be started.
  CardSettings(card).runState = RunState::kIdle;
}

// Whoever left the lock set was in the middle of a command, so the DSP cannot be trusted. A card
// that stayed open while it lost its power has no kernel.
void RestartIfStuck(int card) {
  TDSP56301_PCIAdapter& adapter = *AdapterOf(card);
  if (!adapter.IsAdapterLocked() && adapter.IsKernelLoaded()) return;
  adapter.UnlockAdapter();
  adapter.ClearKernelLoadedFlag();
  CardLockTest(card);
  CardPrepare(card);
  LoadCardKernel(card);
}

}  // namespace

void InitBoards(HostContext* context) {
  ClearDriverError();
  for (int card = 0; card < kHostCardCount; ++card) {
    ForgetLastMeasurement(card);
    if (!CardOpen(card)) continue;
    RestartIfStuck(card);
    IdentifyIfUnknown(card);
    RunControlSet(card, RunControl::kKernelLoaded);
  }
  LockInterruptCode(context);
}

}  // namespace kx9::driver
