#include "blockdialogs/input/corrections.h"

#include "common/filter_design/design_records.h"
#include "common/text.h"
#include "common/win32/message_box.h"

namespace kx9::dialogs {
namespace {

constexpr int32_t kWholePeriod = 100;
constexpr int32_t kHalfPeriod = 50;
constexpr int32_t kStandInHertz = 10;

int32_t WithinPeriod(int32_t percent, const char* limit) {
  if (percent < 0) {
    ShowMessage(Concat(limit, " Pulsweite unter 0%\r\nPulsweite wird auf 0% festgesetzt"));
    return 0;
  }
  if (percent > kWholePeriod) {
    ShowMessage(Concat(limit, " Pulsweite über 100%\r\nPulsweite wird auf 100% festgesetzt"));
    return kWholePeriod;
  }
  return percent;
}

int32_t Positive(int32_t value, int32_t standIn, const char* message) {
  if (value > 0) return value;
  ShowMessage(message);
  return standIn;
}

}  // namespace

void CorrectUnits(SignalFilterEntry& filter) {
  if (AttenuationUnit{filter.attenuationUnit} != AttenuationUnit::kDecibel) {
    ShowMessage("Welligkeit z.Zt. nicht unterstützt\r\nDämpfung wird auf dB umgestellt");
    filter.attenuationUnit = static_cast<int32_t>(AttenuationUnit::kDecibel);
  }
  if (FrequencyUnit{filter.frequencyUnit} != FrequencyUnit::kHertz) {
    ShowMessage("Normfrequenz z.Zt. nicht unterstützt\r\nFrequenzen werden auf Hertz umgestellt");
    filter.frequencyUnit = static_cast<int32_t>(FrequencyUnit::kHertz);
  }
}

void CorrectLimits(SignalPwmEntry& pwm) {
  if (pwm.modulation == PwmModulation::kPulseWidth) {
    pwm.minimum = WithinPeriod(pwm.minimum, "Minimale");
    pwm.maximum = WithinPeriod(pwm.maximum, "Maximale");
    pwm.fixed = Positive(pwm.fixed, kStandInHertz,
                         "Minimalfrequenz unterschritten\r\nFrequenz wird auf 10 Hz gesetzt");
    return;
  }
  pwm.minimum = Positive(pwm.minimum, kStandInHertz,
                         "Minimale Frequenz unter 1 Hz\r\nFrequenz wird auf 10 Hz festgesetzt");
  pwm.maximum = Positive(pwm.maximum, kStandInHertz,
                         "Maximale Frequenz unter 1 Hz\r\nFrequenz wird auf 10 Hz festgesetzt");
  pwm.fixed =
      Positive(pwm.fixed, kHalfPeriod,
               "Pulspausenverhältnis ungültig\r\nPulspausenverhältnis wird auf 50% gesetzt");
}

}  // namespace kx9::dialogs
