// Putting right what a run could not use. The user is told of each correction.
#pragma once

#include "common/block_records/input_signal.h"

namespace kx9::dialogs {

void CorrectUnits(SignalFilterEntry& filter);
void CorrectLimits(SignalPwmEntry& pwm);

}  // namespace kx9::dialogs
