// How the dialog's edits show and read numbers. No text is refused: what is no number counts as 0.
#pragma once

#include "common/number_text.h"
#include "common/text.h"
#include "ui/form/binding.h"

namespace kx9::driver {

inline ui::NumberFormat IntegerFormat() {
  return {[](double value) { return Concat(static_cast<int64_t>(value)); }, StrToIntVal};
}

inline ui::NumberFormat FixedFormat(int precision, int decimals) {
  return {[=](double value) { return FormatFixed(value, precision, decimals); }, StrToFloatComma};
}

}  // namespace kx9::driver
