// The output page's list of the voltage ranges to which the board's D/A converters are set.
#pragma once

#include "ui/form/form.h"

namespace kx9::driver {

// Asks the selected board's card.
void RefreshDacList(ui::Form& form);

}  // namespace kx9::driver
