// The sheet for the PWM output that follows an input. Its fields mean ratios or frequencies,
// depending on what is modulated.
#pragma once

#include "ui/form/form.h"

namespace kx9::driver {

bool ModulatesPulseWidth(const ui::Form& form);

void SetPwmModulationCaptions(ui::Form& form);

// Brings a ratio outside 0 % to 100 % to the nearer end, and tells the user.
void CorrectPulseRatios(ui::Form& form);

}  // namespace kx9::driver
