// The channels of the DAT file that the function generator is to play.
#pragma once

#include <cstdint>

#include "ui/form/form.h"

namespace kx9::driver {

// Lists the channels of the file that the page names, and selects one. When the file cannot be
// read, the lists stay as they are.
void ListDatChannels(ui::Form& form, int32_t selected);

// Lets the user choose a file. Chosen or not, the function generator begins anew with the channels
// of the file that the page names.
void ChooseDatFile(ui::Form& form);

// How many values the selected channel has.
void ShowDatValueCount(ui::Form& form);

// Offers to take the generator's rate and length from the reference channel.
void TakeTimeBase(ui::Form& form);

}  // namespace kx9::driver
