// Showing the response of the filter that the page "Filter" describes.
#pragma once

#include "ui/form/form.h"

namespace kx9::dialogs {

// Asks the user for the sampling rate first, which only the host knows.
void SpeedButton65Click(const ui::Form& form);

}  // namespace kx9::dialogs
