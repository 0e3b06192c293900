// Which controls of the output page can be used, and what they are called.
#pragma once

#include "ui/form/form.h"

namespace kx9::driver {

// By the selected handle type and waveform.
void EnableForOutputType(ui::Form& form);

// The PWM output's one number is whichever quantity is not modulated.
void SetPwmOutputCaption(ui::Form& form);

}  // namespace kx9::driver
