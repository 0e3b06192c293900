// The sheet for a channel's amplifier. Older cards offer gains there, and newer ones input ranges.
#pragma once

#include "kx9series/settings/input_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

// For the selected board. The selection stays when that board offers the same as the one before.
void ListRanges(ui::Form& form);
void SetRangeCaptions(ui::Form& form);

void LoadRange(const TInputChannelConfig& channel, ui::Form& form);
void StoreRange(const ui::Form& form, TInputChannelConfig& channel);

}  // namespace kx9::driver
