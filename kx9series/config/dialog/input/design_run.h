// Designing the filter that the filter sheet describes, to show its response.
#pragma once

#include <string>

#include "ui/form/form.h"

namespace kx9::driver {

// Asks for the sampling rate, proposing `rateText`, which keeps the answer. Stores no setting.
void RunFilterDesign(ui::Form& form, std::string& rateText);

}  // namespace kx9::driver
