/*
 * Carries a board's stored settings over to its card: input mode, trigger, output range, converter
 * widths, then the emptying of the last measurement and the software AD part. The steps report
 * whether the card confirmed them, and ApplyCardConfiguration gathers the answers for inputs and
 * outputs separately. A failed step does not stop the later ones.
 */
#include "kx9series/gpi/devices/card_configuration.h"

#include <iterator>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/card/functions/card_modes.h"
#include "kx9series/card/functions/measure_groups.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/host/errors.h"
#include "kx9series/settings/dialog_model.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/settings/setup_values.h"
#include "kx9series/settings/tables.h"

namespace kx9::driver {
namespace {

// The setting is an index: 2 gives 3000, while -1 or 4 lies outside the table and gives 0.
int32_t TriggerDelayOf(int32_t threshold) {
  constexpr int32_t kDelays[] = {0, 600, 3000, 6000};
  return threshold >= 0 && threshold < std::ssize(kDelays) ? kDelays[threshold] : 0;
}

void ApplyTrigger(int card, const TCardConfig& config) {
  TriggerEdgeSet(card, TestBit(config.TrigFlanke, 0));
  if (!CardSetup(card).peripheryModule) TriggerDelaySet(card, TriggerDelayOf(config.TrigVerz));
  if (CardSettings(card).HasPeriodClock()) PeriodClockSet(card, false);
}

bool ApplyOutputRange(int card) {
  const bool bipolar = MeasurementSettingsTable(card).OutputRange == OutputVoltRange::kBipolar10;
  return OutputRangeSet(card, bipolar, CardInfo(card).analogOutputs.count);
}

// Cards of another interface, or without channel ranges, have nothing to set here and count as
// confirmed. An unsupported range is reported as an error of its own and leaves the result true.
bool ApplyFennRange(int card) {
  const TCardSettings& settings = CardSettings(card);
  if (settings.interfaceKind != InterfaceKind::kFenn || !settings.HasChannelRanges()) return true;
  const OutputVoltRange range = MeasurementSettingsTable(card).OutputRange;
  if (range == OutputVoltRange::kBipolar10 || range == OutputVoltRange::kUnipolar10) {
    return ApplyOutputRange(card);
  }
  ReportDriverError(DriverError::kBadSetting);
  return true;
}

// The stored choice matters for converters that are not 16 bits wide by themselves. Without
// initDac the mode stays untouched.
bool ApplyOutputWidth(int card, const TCardConfig& config) {
  if (!HardwareDialogModel().initDac) return true;
  const bool has16Bit = CardInfo(card).analogOutputs.width == kWidth16Bit;
  return DaConvModeSet(card, has16Bit || config.DAConv == kSecondWidth) == CardResult::kOk;
}

// The second width counts only if the dialog model lists at least two. With one entry, a stored
// kSecondWidth is ignored.
bool ApplyInputWidth(int card, const TCardConfig& config) {
  const bool has16Bit = CardInfo(card).analogInputs.width == kWidth16Bit;
  const bool chose16Bit =
      HardwareDialogModel().adWidths.size() >= 2 && config.ADConv == kSecondWidth;
  return AdConvModeSet(card, has16Bit || chose16Bit) == CardResult::kOk;
}

// The clear stands before inputsReset in the condition, so that it runs even after a failed reset.
// A failed DA reset does not spoil the result but is noted in keepsOldGenerators.
bool ResetMeasurement(int card) {
  const bool inputsReset = MeasureReset(card);
  DriverCardOf(card).keepsOldGenerators = !DaReset(card);
  return RealtimeFunctionsClear(card) && inputsReset;
}

bool EmptyCard(int card, const TCardConfig& config) {
  // The mark outlasts a process that died while measuring, and would keep the download back.
  ClearMeasureConfigured(card);
  const bool emptied = ResetMeasurement(card);
  if (config.SMS != SmsMode::kSlave) return emptied;

  // A slave card first builds a measurement of one channel, and forgets it again.
  constexpr GroupDescriptor kAnyChannel{.blockSize = 4096};
  // The group must be added before ConfigMeasure builds it. The reset that follows decides the
  // result for a slave.
  MeasureGroupAddA(card, kAnyChannel, {});
  ConfigMeasure(card);
  return ResetMeasurement(card);
}

void ApplySoftwareAd(int card, const TCardConfig& config) {
  constexpr int32_t kLargestSize = 256;
  constexpr int32_t kUsualSize = 4;

  // Either the registry switch or the board's own setting is enough.
  if (DriverSetup().useSoftwareAd == 0 && config.SwAdTeil != 1) return;
  SoftwareAdEnable(card);
  HardwareAdDisable(card);
  // Sizes from 1 to 256 are taken as they are; 0 or 300 becomes 4.
  const bool usable = config.SwAdSize >= 1 && config.SwAdSize <= kLargestSize;
  SoftwareAdSizeSet(card, usable ? config.SwAdSize : kUsualSize);
}

}  // namespace

bool ApplyCardConfiguration(int card) {
  const TCardConfig& config = CardConfigTable(card);
  const bool peripheryModule = CardSetup(card).peripheryModule;

  bool inputsSet = InputModeSet(card, TestBit(static_cast<uint32_t>(config.Eingangsart), 0));
  ApplyTrigger(card, config);
  bool outputsSet = ApplyFennRange(card);
  // The results are joined with &= because && would skip the remaining steps after the first
  // failure.
  outputsSet &= ApplyOutputWidth(card, config);
  inputsSet &= ApplyInputWidth(card, config);
  if (CardSettings(card).IsTervanoInterface()) {
    inputsSet &= TervanoInputModeSet(card, config.Eingangsart == InputWiring::kDifferential);
    outputsSet &= ApplyOutputRange(card);
  }
  // With a periphery module the short circuit keeps EmptyCard from being called at all.
  const bool emptied = peripheryModule || EmptyCard(card, config);
  ApplySoftwareAd(card, config);

  // A card need not keep the settings of converters that it does not have.
  const CardInfoRecord& info = CardInfo(card);
  // A card without analog outputs passes even if outputsSet is false, but a failed emptying still
  // counts.
  return peripheryModule || (emptied && (inputsSet || info.analogInputs.count == 0) &&
                             (outputsSet || info.analogOutputs.count == 0));
}

}  // namespace kx9::driver
