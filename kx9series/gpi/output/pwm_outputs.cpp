#include "kx9series/gpi/output/pwm_outputs.h"

#include <cmath>
#include <optional>

#include "common/rounding.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/pwm.h"
#include "kx9series/gpi/driver_card.h"
#include "kx9series/settings/measurement_settings.h"

namespace kx9::driver {
namespace {

// The first firmware revisions with each ability.
constexpr int32_t kFrequencyOutputFirmware = 0x11004;
constexpr int32_t kDividerFirmware = 0x11206;

constexpr int32_t kHighestDivider = 2;
constexpr double kLowestUndividedFrequency = 7.0;

// What a frequency output runs at until DIAdem gives it a value, and for a value of 0 Hz.
constexpr double kStartFrequency = 1000.0;
constexpr int32_t kIdlePeriod = 5'000'000;

bool IsOwnChannel(int card, int32_t number) { return number < CardInfo(card).pwmChannels.count; }

int32_t ClockAtSetUp(int card, int32_t number) {
  const TCardSettings& settings = CardSettings(card);
  const bool slow =
      IsOwnChannel(card, number) && settings.Traits().slowClock &&
      (settings.firmwareRevision < kFastCounterFirmware || settings.IsTervanoInterface());
  return slow ? kSlowCounterClock : kFastCounterClock;
}

int32_t ClockAtFrequencyChange(int card, int32_t number) {
  const TCardSettings& settings = CardSettings(card);
  const bool slow = (settings.IsTervanoInterface() && IsOwnChannel(card, number)) ||
                    settings.firmwareRevision < kDividerFirmware;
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
  const bool hasDivider = CardSettings(channel.card).firmwareRevision >= kDividerFirmware;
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
  if (output.lastFrequency == frequency ||
      PwmFrequencySet(channel.card, channel.number, frequency, 0) == CardResult::kOk) {
    output.lastFrequency = frequency;
  } else if (NoErrorPending()) {
    // The pulse widths would be worked out for a period that the output does not have.
    channel.ReportNamed(DriverError::kChannelRefused);
  }
  output.lastDuty.reset();
  channel.SetScaling(PulseWidthScaling(channel));
}

void SetUpFrequencyOutput(const OutputChannel& channel) {
  const TCardSettings& settings = CardSettings(channel.card);
  const double percent = channel.settings.PWMArr;
  PwmOutput& output = DriverCardOf(channel.card).pwmOutputs[channel.number];
  output.fixedPercent = percent;
  output.lastDuty.reset();
  MeasurementSettingsTable(channel.card).pwmDivider[channel.number] = RoundToInt(percent);

  if (settings.firmwareRevision < kFrequencyOutputFirmware) {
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

// Of a period of `period` ticks.
double HighTime(int card, double period, double value) {
  const double ticks = period * value / kPwmFullScale;
  return CardSettings(card).IsTervanoInterface() ? period - ticks : ticks;
}

void WritePulseWidth(int card, int32_t number, double value) {
  const int32_t period = MeasurementSettingsTable(card).pwmDivider[number];
  PwmOutput& output = DriverCardOf(card).pwmOutputs[number];
  if (period == 0 || value == output.lastDuty) return;

  const int32_t highTime = RoundToInt(HighTime(card, period, value));
  if (PwmChannelValueSet(card, number, highTime) == CardResult::kOk) output.lastDuty = value;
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

  const bool hasModule = channel.HasModule(DigitalModule::kPwm);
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
  if (record.pwmFrequencyMode[number] || record.pwmDivider[number] == 0) return;

  const std::optional<double> duty = DriverCardOf(card).pwmOutputs[number].lastDuty;
  const int32_t percent = duty ? RoundToInt(HighTime(card, 100, *duty)) : 0;
  if (PwmFrequencySet(card, number, frequency, percent) != CardResult::kOk) return;
  record.pwmDivider[number] = RoundToInt(ClockAtFrequencyChange(card, number) / double{frequency});
}

}  // namespace kx9::driver
