// Which controls of the input and trigger pages can be used. The others are still loaded and
// stored.
#pragma once

#include "ui/form/form.h"

namespace kx9::driver {

// By the selected handle type, and by the channel's counter mode, triggers and kind of filter.
void EnableForInputType(ui::Form& form);

// By the counter mode alone.
void UpdateCounterControls(ui::Form& form);

}  // namespace kx9::driver
