// A design record's corners and attenuations, checked and in one unit.
#pragma once

#include <array>

#include "common/filter_design/design_records.h"

namespace kx9::sim {

// Thrown where the library cannot design what it is asked for.
struct Refusal {
  DesignResult result;
};

struct ToleranceScheme {
  explicit ToleranceScheme(const DesignRecord& record);

  bool IsBand() const { return response >= FilterResponse::kBandPass; }

  FilterResponse response;
  // Rising, in cycles per sample. The response changes between the first two and, for a band,
  // back between the last two.
  std::array<double, 4> edges;
  double passDecibel;
  double stopDecibel;
};

}  // namespace kx9::sim
