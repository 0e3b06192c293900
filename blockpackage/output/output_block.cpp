/*
 * Prepares, starts and stops the output block. Setup turns the record into the list of active
 * channels, on which the later writing of data depends, and then does what the kind of output
 * needs. Start only has work for the analog outputs and the generator, because the PWM signal
 * already runs from Setup on and digital lines change when data arrive.
 */
#include "blockpackage/output/output_block.h"

#include <array>

#include "blockpackage/card/codes.h"
#include "blockpackage/host/host.h"
#include "blockpackage/output/generator.h"
#include "blockpackage/output/output_converters.h"
#include "common/block_records/dialog_exports.h"

namespace kx9::blocks {
namespace {

// On all but the Tervano cards the PWM signal leaves through this digital line.
constexpr int kPwmLine = 23;
constexpr double kPwmClockHertz = 500000.0;

// The card's buffer holds the values of two steps.
ChannelDescriptor StreamDescriptor(int32_t valuesPerStep) {
  // Limited to 1073741823, so that doubling it gives at most 2147483646 and cannot overflow.
  const int32_t values = std::min(valuesPerStep, INT32_MAX / 2);
  return {.bufferSize = 2 * values, .blockSize = values};
}

// Zero becomes 1, and anything else below 0.001, negative values included, becomes 0.001.
// PwmPeriod therefore never divides by zero.
float UsablePwmFrequency(float frequency) {
  if (frequency == 0.0f) return 1.0f;
  return frequency * 1000.0 >= 1.0 ? frequency : 0.001f;
}

}  // namespace

std::string_view CUser3::GetConnectors() const { return "E1,;A1,"; }

void CUser3::SetDefaults() { record_ = DefaultOutputSignal(); }

void CUser3::RunDialog() { ShowOutput(&record_); }

void CUser3::Setup() {
  const int card = GetCard();
  CardDll().SwitchCard(card);
  SwitchLeds(card, false);
  // Drops the channels of the last run, so that none counts as active before SetupChannels has
  // chosen the new ones.
  Activate({});
  tail_.daStatus = 0;
  tail_.clearedAtSetup = 0;
  CardState(card).run.AskForClock(record_.clockMode, record_.triggerEdge);

  SetupOutputConverters(record_);
  SetupChannels(ValuesPerStep());

  const int32_t rate = WholeSimulationRate();
  SwitchLeds(card, true);
  // Comes after SetupChannels, because PutFrames takes the number of channels from the active
  // list.
  if (record_.kind == OutputSignalKind::kAnalog) PrimeAnalogOutputs(rate);
  if (record_.kind == OutputSignalKind::kPwm) StartPwm();
  if (record_.kind == OutputSignalKind::kGenerator) LoadGenerator(record_, ActiveChannels());
}

// Besides listing the channels, this notes in the card's shared run state that an output is used,
// which StartCard passes on when the card waits for an external signal.
void CUser3::SetupChannels(int32_t valuesPerStep) {
  const int card = GetCard();
  CardRunState& state = CardState(card);
  std::vector<int> outputs = SelectedChannels(state.info.analogOutputs.count);

  switch (record_.kind) {
    case OutputSignalKind::kAnalog:
      if (state.info.analogOutputs.count > 0) state.run.outputIsUsed = true;
      ListOutputs(outputs, StreamDescriptor(valuesPerStep));
      break;
    case OutputSignalKind::kGenerator:
      state.run.outputIsUsed = true;
      // An output with an unknown waveform has to go here, or Mix would yield nothing for the
      // others either.
      std::erase_if(outputs, [&](int output) { return !CanGenerate(record_.generators[output]); });
      ListOutputs(outputs, kGeneratorDescriptor);
      break;
    case OutputSignalKind::kDigital:
      Activate(SelectedChannels(state.info.ttlLines.count));
      for (int line : ActiveChannels()) {
        CardDll().TTL_SetDirection(card, line, LineDirection::kOutput);
      }
      break;
    case OutputSignalKind::kPwm:
      if (!state.info.IsTervano()) {
        CardDll().TTL_SetDirection(card, kPwmLine, LineDirection::kOutput);
      }
      // The PWM signal has no channel number. The single entry makes the active count 1, since
      // Write skips a block without active channels.
      Activate({0});
      break;
  }
}

// The descriptor is a copy of which only the channel number changes from one output to the next.
void CUser3::ListOutputs(std::vector<int> outputs, ChannelDescriptor descriptor) {
  Activate(std::move(outputs));
  for (int output : ActiveChannels()) {
    descriptor.channel = output;
    CardDll().DA_AddChannelList(GetCard(), &descriptor, 0);
  }
}

// The outputs start with one frame of 0 V.
void CUser3::PrimeAnalogOutputs(int32_t rate) {
  const int card = GetCard();
  const CardRunState& state = CardState(card);
  CardDll().ConfigureDAC(card, state.info.analogOutputs.width == kWidth16Bit);
  CardDll().DA_SetFreq(card, rate, state.isClassicModel);
  PutFrames(std::array<int32_t, kOutputSignalChannels>{}, 1);
}

// The status takes a detour through a local variable because OutputTail is packed, and a plain
// pointer to one of its members is not guaranteed to be aligned.
void CUser3::PutFrames(std::span<const int32_t> codes, int32_t frames) {
  int32_t words = std::ssize(codes);
  int32_t status = tail_.daStatus;
  CardDll().DA_PutData(GetCard(), codes.data(), frames, ActiveCount(), &words, &status);
  tail_.daStatus = status;
}

// The corrected frequency goes back into the record, so it is also what gets saved.
void CUser3::StartPwm() {
  record_.frequency = UsablePwmFrequency(record_.frequency);
  CardDll().CT1_Preset(GetCard(), TruncateToInt(PwmPeriod()));
  CardDll().CT_50Hzintern(GetCard());
  CardDll().PBA_on(GetCard());
  // Forgets the last value, so that the first one of this run is written even if it equals the
  // last one of the previous run.
  lastPwmValue_.reset();
  tail_.lastPwmValue = 0;
}

// In counts of the PWM clock.
double CUser3::PwmPeriod() const {
  // At 2 kHz the period is 500000 / 2000 = 250 counts. WritePwm scales the duty cycle by the same
  // period, so an input of 0 gives 125 counts.
  const double unit = record_.frequencyUnit == SignalFrequencyUnit::kKilohertz ? 1000.0 : 1.0;
  return kPwmClockHertz / (UsablePwmFrequency(record_.frequency) * unit);
}

void CUser3::Start() {
  CardDll().SwitchCard(GetCard());
  if (record_.kind == OutputSignalKind::kAnalog || record_.kind == OutputSignalKind::kGenerator) {
    CardDll().DA_Start(GetCard());
  }
}

// Digital lines get no command here.
void CUser3::StopSignal() {
  const int card = GetCard();
  if (record_.kind == OutputSignalKind::kAnalog) {
    const OpenCard open(card);
    CardDll().DA_Stop(card);
  }
  if (record_.kind == OutputSignalKind::kGenerator) CardDll().DA_Stop(card);
  if (record_.kind == OutputSignalKind::kPwm) CardDll().PBA_off(card);
}

}  // namespace kx9::blocks
