#include "common/filter_design/online_filter.h"

#include <algorithm>
#include <cmath>

namespace kx9 {

OnlineFilterKind FitToDsp(DesignKind kind, std::span<double> coefficients) {
  if (kind != DesignKind::kIir) return OnlineFilterKind::kFir;
  if (std::ranges::none_of(coefficients, [](double value) { return std::abs(value) > 1.0; })) {
    return OnlineFilterKind::kIir;
  }
  for (size_t i = 0; i < coefficients.size(); ++i) {
    if (i % kSectionSize >= kSectionDenominator) coefficients[i] *= 0.5;
  }
  return OnlineFilterKind::kIirHalvedDenominator;
}

}  // namespace kx9
