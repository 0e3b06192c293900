// From a designed filter to one of the DSP's filter functions.
#pragma once

#include <cstdint>
#include <span>

#include "common/filter_design/design_records.h"

namespace kx9 {

enum class OnlineFilterKind : int32_t { kFir = 0, kIir = 1, kIirHalvedDenominator = 2 };

// The DSP holds only fractions. When any coefficient of an IIR cascade lies beyond -1 or +1, this
// halves every denominator and answers the function that makes up for it.
OnlineFilterKind FitToDsp(DesignKind kind, std::span<double> coefficients);

}  // namespace kx9
