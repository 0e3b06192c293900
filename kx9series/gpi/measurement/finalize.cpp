#include "kx9series/gpi/measurement/finalize.h"

#include <windows.h>

#include <utility>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/readout.h"
#include "kx9series/gpi/card_check.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/host/errors.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// The DSP builds its measurement in this time.
constexpr DWORD kConfigurationPauseMs = 100;

void ReportFinalizeError() {
  ReportDriverError(DriverError::kFinalize, "Could not finalize measure settings on device.");
}

void ApplySmsMode(int card) {
  const TCardSettings& settings = CardSettings(card);
  if (!settings.KnowsSmsModes()) {
    SmsBitsClear(card);
    return;
  }
  const SmsMode mode = CardConfigTable(card).ChainMode();
  SmsModeSet(card, mode);
  if (mode != SmsMode::kSlave) return;

  // A slave must be waiting when its master's clock begins.
  if (settings.HasPeriodClock()) {
    PeriodClockSet(card, true);
  } else {
    MeasureStart(card);
  }
}

// A card that has not agreed to DMA is read through its host interface.
void ApplyDmaSetting(int card) {
  DriverCardOf(card).dmaEnabled = DmaAvailable(card) && DmaModeEnable(card) == CardResult::kOk;
}

bool DownloadAndArm(int card) {
  ApplySmsMode(card);
  if (DriverSetup().dmaAvailableAny) ApplyDmaSetting(card);
  if (ConfigMeasure(card) != CardResult::kOk) return false;
  Sleep(kConfigurationPauseMs);
  MeasurementSettingsTable(card).armed = true;
  SetMeasureConfigured(card);
  RunControlSet(card, RunControl::kArmed);
  return true;
}

// False when the card refused the values.
bool DownloadOutputData(int card) {
  DaData& data = DriverCardOf(card).daData;
  if (data.buffer.empty() || data.valueCount == DaData::kUnset) return true;
  const std::vector<int32_t> codes = std::exchange(data.buffer, {});
  const CardResult result = DA_PutData(card, codes, data.frameWords, data.valueCount);

  // Without the values the card would play whatever its memory holds.
  data.startPending = result == CardResult::kOk || result == CardResult::kAcquisitionNotStarted;
  return data.startPending;
}

enum class Finalized { kNow, kAlreadyArmed };

Finalized FinalizeCard(int card) {
  ReportUnlessOpen(card);
  const TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  if (record.armed) return Finalized::kAlreadyArmed;
  if (!CardSetup(card).peripheryModule) MeasureConfigPrepare(card);
  FreezeSettings(card);
  if (!record.online && !record.realtime && !record.outputUse) return Finalized::kNow;
  const bool configured = IsMeasureConfigured(card) || DownloadAndArm(card);
  // The output data go to the card in any case, and a card reports one refusal at the most.
  const bool outputTaken = DownloadOutputData(card);
  if (!configured || !outputTaken) ReportFinalizeError();
  return Finalized::kNow;
}

}  // namespace

void FinalizeMeasureSettings(const DeviceListBlock& list) {
  try {
    for (const DeviceRecord& device : list.Devices()) {
      if (const std::optional<int> card = CardOfDevice(&device)) {
        // An armed card is passed over unseen, so that a download that a later card refused is
        // tried again while its error is still pending.
        if (FinalizeCard(*card) == Finalized::kAlreadyArmed) continue;
      } else {
        ReportDriverError(DriverError::kCardNotOpen);
      }
      if (!NoErrorPending()) return;
    }
  } catch (...) {
    ReportFinalizeError();
  }
}

}  // namespace kx9::driver
