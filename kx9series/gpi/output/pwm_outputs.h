// The pulse-width and frequency outputs of an output group.
#pragma once

#include <cstdint>

#include "kx9series/gpi/output/output_channel.h"

namespace kx9::driver {

void SetUpPwm(const OutputChannel& channel);

// A pulse width from 0 to `kPwmFullScale`, or Hz for an output whose frequency is modulated.
void WritePwm(int card, int32_t number, double value);

// Gives a pulse-width output another base frequency. It keeps its width, to a whole percent.
void ChangePwmFrequency(int card, int32_t number, float frequency);

}  // namespace kx9::driver
