#include "blockpackage/input/input_block.h"

#include "blockpackage/host/host.h"
#include "blockpackage/input/analog_setup.h"
#include "common/bits.h"
#include "common/block_records/dialog_exports.h"
#include "common/device/parameter_numbers.h"

namespace kx9::blocks {
namespace {

CounterArguments CounterSettings(const InputSignalDefinition& record, int counter) {
  CounterArguments settings{
      .counter = counter,
      .mode = static_cast<int>(record.kind) - static_cast<int>(InputSignalKind::kPulseCounter),
      .preset = record.counterPreset,
      .resolution = record.counterResolution,
      .edge = static_cast<int32_t>(record.counterEdge),
      .isSecondCounter = counter == 1,
  };
  if (record.kind == InputSignalKind::kIncrementalEncoder) {
    settings.clearAtStart = record.clearAtStart[counter];
    settings.evaluateResetPulse = record.evaluateResetPulse[counter];
    settings.resetPulseEdge = static_cast<int32_t>(record.resetPulseEdge[counter]);
    settings.interpolation = record.interpolation[counter];
  }
  return settings;
}

}  // namespace

std::string_view CUser1::GetConnectors() const { return record_.fftActive ? ";A1,A2," : ";A1,"; }

void CUser1::SetDefaults() { record_ = DefaultInputSignal(); }

void CUser1::RunDialog() { ShowInput(&record_); }

void CUser1::Setup() {
  const int card = GetCard();
  CardDll().SwitchCard(card);
  SwitchLeds(card, false);
  Activate({});
  tail_.runningTime = 0.0;
  tail_.overflowWasReported = false;
  CardState(card).run.AskForClock(record_.clockMode, record_.triggerEdge);

  SetupConverters();
  if (IsAnalog(record_.kind)) {
    Activate(SetupAnalogInputs(record_, SelectedChannels(kInputSignalChannels)));
  }
  if (record_.kind == InputSignalKind::kDigital) SetupLines();
  if (IsCounter(record_.kind)) SetupCounters();

  const int32_t rate = WholeSimulationRate();
  SwitchLeds(card, true);
  if (IsAnalog(record_.kind)) CardDll().AD_SetFreq(card, rate, CardState(card).isClassicModel);
}

void CUser1::SetupConverters() {
  const int card = GetCard();
  CardRunState& state = CardState(card);
  const bool isTervano = state.info.IsTervano();

  CardDll().ConfigureADC(card, record_.adWidth);
  state.discardsFirstScan = isTervano && record_.adWidth == ConverterResolution::k16Bit;
  if (isTervano) {
    const int32_t ranges = CardDll().Read_SW_Register(card, parameter::kTervanoRanges);
    if (IsAnalog(record_.kind)) {
      const bool isDifferential = record_.kind == InputSignalKind::kAnalogDifferential;
      CardDll().Write_SW_Register(card, parameter::kTervanoRanges,
                                  WithBit(ranges, kTervanoMultiplexerBit, isDifferential));
    }
  }
  CardDll().ConfigureDAC(card, state.info.analogInputs.width == kWidth16Bit);
}

void CUser1::SetupLines() {
  Activate(SelectedChannels(CardState(GetCard()).info.ttlLines.count));
  for (int line : ActiveChannels()) {
    CardDll().TTL_SetDirection(GetCard(), line, LineDirection::kInput);
  }
}

void CUser1::SetupCounters() {
  Activate(SelectedChannels(CardState(GetCard()).info.counters.count));
  for (int counter : ActiveChannels()) {
    CardDll().Config_CT_Channel(GetCard(), CounterSettings(record_, counter));
  }
}

void CUser1::Start() {
  CardDll().SwitchCard(GetCard());
  if (IsAnalog(record_.kind)) CardDll().AD_Start(GetCard());
}

void CUser1::StopSignal() {
  if (!IsAnalog(record_.kind)) return;
  const OpenCard open(GetCard());
  CardDll().AD_Stop(GetCard());
}

}  // namespace kx9::blocks
