#include "kx9series/gpi/output/pwm_outputs.h"

#include <cmath>

#include "common/rounding.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/pwm.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// The first firmware revisions with each ability.
constexpr int32_t kFastClockRevision = 0x11002;
constexpr int32_t kFrequencyOutputRevision = 0x11004;
constexpr int32_t kDividerRevision = 0x11206;

constexpr int32_t kSlowClockModel = 42;
constexpr int32_t kHighestDivider = 2;
constexpr double kLowestUndividedFrequency = 7.0;

// What a frequency output runs at until DIAdem gives it a value, and for a value of 0 Hz.
constexpr double kStartFrequency = 1000.0;
constexpr int32_t kIdlePeriod = 5'000'000;

bool IsOwnChannel(int card, int32_t number) { return number < CardInfo(card).pwmChannels.count; }

int32_t ClockAtSetUp(int card, int32_t number) {
  const TCardSettings& settings = CardSettings(card);
  const bool slow =
      IsOwnChannel(card, number) && settings.model == kSlowClockModel &&
      (settings.firmwareRevision < kFastClockRevision || settings.IsTervanoInterface());
  return slow ? kSlowCounterClock : kFastCounterClock;
}

int32_t ClockAtFrequencyChange(int card, int32_t number) {
  const TCardSettings& settings = CardSettings(card);
  const bool slow = (settings.IsTervanoInterface() && IsOwnChannel(card, number)) ||
                    settings.firmwareRevision < kDividerRevision;
  return slow ? kSlowCounterClock : kFastCounterClock;
}

// Single values come as doubles; a tick can only take integers.
RawType PwmValueType(const OutputGroup& group) {
  return group.mode == GroupMode::kSingleValues ? RawType::kDouble : RawType::kInteger;
}

// The user gives -100 to +100 percent. The outputs of the Tervano interface are inverted.
Scaling PulseWidthScaling(const OutputChannel& channel) {
  const RawType type = PwmValueType(channel.group);
  const bool inTicks = OutputSettingsTable(channel.card)[OutputKind::kPwm].PWM100ns != 0;
  if (inTicks && type == RawType::kInteger) return {};
  const double sign = CardSettings(channel.card).IsTervanoInterface() ? -1.0 : 1.0;
  return {.factor = sign, .offset = -100.0 * sign, .type = type};
}

void SetUpPulseWidth(const OutputChannel& channel) {
  const bool hasDivider = CardSettings(channel.card).firmwareRevision >= kDividerRevision;
  double& frequency = channel.settings.PWMArr;
  if (!(frequency > 0) || (frequency < kLowestUndividedFrequency && !hasDivider)) {
    ReportDriverError(DriverError::kPwmFrequencyTooLow);
    frequency = kLowestUndividedFrequency;
  }

  const int32_t divider = channel.settings.PWMDiv;
  if (hasDivider && IsOwnChannel(channel.card, channel.number) && divider >= 0 &&
      divider <= kHighestDivider) {
    PwmModeSet(channel.card, divider);
  }
  MeasurementSettingsTable(channel.card).pwmDivider[channel.number] =
      RoundToInt(ClockAtSetUp(channel.card, channel.number) / frequency);

  PwmOutput& output = DriverCardOf(channel.card).pwmOutputs[channel.number];
  if (output.lastFrequency != frequency &&
      PwmFrequencySet(channel.card, channel.number, frequency, 0) == CardResult::kOk) {
    output.lastFrequency = frequency;
  }
  output.lastDuty = PwmOutput::kNoDuty;
  channel.SetScaling(PulseWidthScaling(channel));
}

void SetUpFrequencyOutput(const OutputChannel& channel) {
  const TCardSettings& settings = CardSettings(channel.card);
  const double percent = channel.settings.PWMArr;
  PwmOutput& output = DriverCardOf(channel.card).pwmOutputs[channel.number];
  output.fixedPercent = percent;
  output.lastDuty = PwmOutput::kNoDuty;
  MeasurementSettingsTable(channel.card).pwmDivider[channel.number] = RoundToInt(percent);

  if (settings.firmwareRevision < kFrequencyOutputRevision) {
    ReportDriverError(settings.IsTervanoInterface() ? DriverError::kOutputNotServed
                                                    : DriverError::kCardUnsuitable,
                      "", MessageFlag::kClear);
  } else if (settings.IsTervanoInterface()) {
    PwmFrequencySet(channel.card, channel.number, kStartFrequency,
                    RoundToInt(percent / 100 * kStartFrequency));
  } else if (RoundToInt(percent) != 0) {
    PwmFrequencySet(channel.card, channel.number, kStartFrequency, 0);
  }
  channel.SetScaling({.type = PwmValueType(channel.group)});
}

void WritePulseWidth(int card, int32_t number, double value) {
  const int32_t period = MeasurementSettingsTable(card).pwmDivider[number];
  PwmOutput& output = DriverCardOf(card).pwmOutputs[number];
  const double duty = (value + 100.0) / 2.0;
  if (period == 0 || duty == output.lastDuty) return;

  const double ticks = period * value / kPwmFullScale;
  const int32_t word = RoundToInt(CardSettings(card).IsTervanoInterface() ? period - ticks : ticks);
  if (PwmChannelValueSet(card, number, word) == CardResult::kOk) output.lastDuty = duty;
}

void WriteFrequency(int card, int32_t number, double frequency) {
  const int32_t period =
      frequency > 0 ? RoundToInt(CardSettings(card).counterClock / frequency) : kIdlePeriod;
  if (period == 0) return;
  SetPwmDutyPercent(card, number, period, DriverCardOf(card).pwmOutputs[number].fixedPercent);
}

}  // namespace

void SetUpPwm(const OutputChannel& channel) {
  const Modulation modulation = channel.settings.PWMOrFM;
  MeasurementSettingsTable(channel.card).pwmFrequencyMode[channel.number] =
      modulation == Modulation::kFrequency;

  const bool hasModule = channel.HasModule(kPwmModule);
  channel.CheckAmong(CardInfo(channel.card).pwmChannels.count + (hasModule ? kModuleOutputs : 0));

  if (modulation == Modulation::kPulseWidth) SetUpPulseWidth(channel);
  if (modulation == Modulation::kFrequency) SetUpFrequencyOutput(channel);
}

void WritePwm(int card, int32_t number, double value) {
  if (!std::isfinite(value)) return;
  if (MeasurementSettingsTable(card).pwmFrequencyMode[number]) {
    WriteFrequency(card, number, value);
  } else {
    WritePulseWidth(card, number, value);
  }
}

void ChangePwmFrequency(int card, int32_t number, float frequency) {
  TInterruptMeasurementSettings& record = MeasurementSettingsTable(card);
  const int32_t period = record.pwmDivider[number];
  if (record.pwmFrequencyMode[number] || period == 0) return;

  const auto share = static_cast<float>(DriverCardOf(card).pwmOutputs[number].lastDuty / period);
  const int32_t percent = RoundToInt((share * 200.0 - 100.0) / 2.0);
  if (PwmFrequencySet(card, number, frequency, percent) != CardResult::kOk) return;
  record.pwmDivider[number] = RoundToInt(ClockAtFrequencyChange(card, number) / double{frequency});
}

}  // namespace kx9::driver
