// Which control of the input and trigger pages edits which setting.
#pragma once

#include <cstdint>

#include "kx9series/settings/input_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

// Everything on the two pages: the channel's settings, those of its type, and four of the board.
void LoadInputFields(ui::Form& form, const TInputTypeBlock& block, int32_t channel);
void StoreInputFields(const ui::Form& form, TInputTypeBlock& block, int32_t channel);

void StoreLinearisation(const ui::Form& form, TInputTypeBlock& block);

}  // namespace kx9::driver
