/*
 * Sets up pulse outputs by converting frequencies and percentages into clock ticks and sending
 * them as confirmed commands. The channel functions use commands of their own, whereas the single
 * output is switched by changing bits of the mode parameter and writing a value register. Each
 * chain of steps stops at the first failure, so a later step relies on the earlier one being
 * confirmed.
 */
#include "kx9series/card/functions/pwm.h"

#include "common/rounding.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// The Tervano interface has two outputs of its own; the others are on a faster extension.
constexpr int32_t kTervanoOwnChannels = 2;

// The newer boards enable their outputs one by one.
constexpr BitField kEnableBits{.shift = 8, .width = 8};

// Bits of the mode parameter.
constexpr DspWord kOutputSelection = Bit(20) | Bit(21);
// Selecting PWM means bit 20 set and bit 21 clear, so both are cleared before this one is set.
constexpr DspWord kPwmSelected = Bit(20);
constexpr DspWord kOutputOptions = Bit(10) | Bit(15) | Bit(16);

bool EnableChannel(int card, int32_t channel) {
  // Channels 0 to 7 own bits 8 to 15, so channel 3 sets bit 11. For other channels the parameter
  // is written back unchanged, and the outputs already enabled stay on.
  const bool hasBit = channel >= 0 && channel < kEnableBits.width;
  return DspParamChange(card, parameter::kPwmEnable, 0,
                        hasBit ? kEnableBits.With(0, Bit(channel)) : 0);
}

}  // namespace

CardResult PwmFrequencySet(int card, int32_t channel, double frequency, int32_t percent) {
  if (!IsCardOpen(card) || !IsUsableRate(frequency)) return CardResult::kNotDone;
  const TCardSettings& settings = CardSettings(card);
  const bool onExtension = settings.IsTervanoInterface() && channel >= kTervanoOwnChannels;
  const double period = (onExtension ? kFastCounterClock : settings.counterClock) / frequency;
  // The divider is one less than the period: 1 MHz over 1,000 Hz is 1,000 ticks, sent as 999, and
  // 25 per cent makes a pulse of 250. A divider out of range stops the command.
  const int32_t divider = RoundToInt(period) - 1;
  const bool done = IsDividerWord(divider) &&
                    SendConfirmed(card, command::kPwmFrequency,
                                  Words(channel, divider, RoundToInt(period * percent / 100))) &&
                    (!settings.IsNewerBoard() || EnableChannel(card, channel));
  return done ? CardResult::kOk : CardResult::kNotDone;
}

CardResult PwmChannelValueSet(int card, int32_t channel, int32_t value) {
  return OkOrFailure(SendConfirmed(card, command::kPwmValue, Words(channel, value)));
}

CardResult SetPwmDutyPercent(int card, int32_t channel, int32_t period, double percent) {
  const auto words = Words(channel, period, RoundToInt(period * percent / 100));
  return OkOrFailure(IsDividerWord(period) && SendConfirmed(card, command::kPwmDuty, words));
}

bool PwmModeSet(int card, int32_t mode) {
  return SendConfirmed(card, command::kPwmMode, Words(mode));
}

bool PwmOutputOn(int card, int32_t value) {
  return DspParamChange(card, parameter::kMode, kOutputSelection, kPwmSelected) &&
         PwmValueSet(card, value);
}

bool PwmOutputOff(int card) {
  return DspParamChange(card, parameter::kMode, kOutputSelection | kOutputOptions, 0);
}

bool PwmValueSet(int card, int32_t value) {
  return DspParamWrite(card, parameter::kPwmValue, value);
}

}  // namespace kx9::driver
