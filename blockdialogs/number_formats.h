// How the signal dialogs write and read their numbers. A text that is no number is refused with an
// exception, which the form shows to the user.
#pragma once

#include "ui/form/binding.h"

namespace kx9::dialogs {

ui::NumberFormat Integer();

// The precision is in significant digits.
ui::NumberFormat General(int precision);
ui::NumberFormat Fixed(int precision, int decimals);

// For a field of single precision, which cannot hold every number.
ui::NumberFormat FixedSingle(int precision, int decimals);

// The field is a 12-bit converter code, the text its voltage. Below -10 V the codes are negative.
ui::NumberFormat Threshold();

}  // namespace kx9::dialogs
