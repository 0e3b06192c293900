// Pulse-width and frequency outputs. Periods and values count ticks of the output's base clock.
#pragma once

#include <cstdint>

#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

// Answers `kNotDone` for every failure.
CardResult PwmFrequencySet(int card, int32_t channel, double frequency, int32_t percent);

CardResult PwmChannelValueSet(int card, int32_t channel, int32_t value);
CardResult SetPwmDutyPercent(int card, int32_t channel, int32_t period, double percent);
bool PwmModeSet(int card, int32_t mode);

// The single PWM output, which shares its registers with counter 0.
bool PwmOutputOn(int card, int32_t value);
bool PwmOutputOff(int card);
bool PwmValueSet(int card, int32_t value);

}  // namespace kx9::driver
