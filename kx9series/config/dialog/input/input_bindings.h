// Which control of the input and trigger pages edits which setting.
#pragma once

#include <cstdint>

#include "kx9series/settings/input_settings.h"
#include "ui/form/form.h"

namespace kx9::driver {

// What goes with each channel: its settings, some of its type's, and four of the board's.
void LoadInputFields(ui::Form& form, const TInputTypeBlock& block, int32_t channel);
void StoreInputFields(const ui::Form& form, TInputTypeBlock& block, int32_t channel);

// The type's online linearisation, which no channel carries and only an accepted dialog stores.
void LoadLinearisation(ui::Form& form, const TInputTypeBlock& block);
void StoreLinearisation(const ui::Form& form, TInputTypeBlock& block);

}  // namespace kx9::driver
