#include "sim/fltcalc/dll/tolerance_scheme.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kx9::sim {

ToleranceScheme::ToleranceScheme(const DesignRecord& record)
    : response(record.response),
      edges{record.corner1, record.corner2, record.corner3, record.corner4},
      passDecibel(record.passBandAttenuation),
      stopDecibel(record.stopBandAttenuation) {
  if (response < FilterResponse::kLowPass || response > FilterResponse::kBandStop) {
    throw Refusal{DesignResult::kGlobalTypeUnavailable};
  }
  if (!(record.samplingRate > 0)) throw Refusal{DesignResult::kSamplingRateZero};

  if (edges[3] == 0 && edges[0] > 0) edges[3] = edges[1] * edges[2] / edges[0];
  const std::span used = std::span(edges).first(IsBand() ? 4 : 2);
  for (double& edge : used) {
    if (record.frequencyUnit == FrequencyUnit::kHertz) edge /= record.samplingRate;
    if (!(edge > 0 && edge < 0.5)) throw Refusal{DesignResult::kBadFrequencies};
  }
  std::ranges::sort(used);
  if (edges[0] == edges[1] || (IsBand() && edges[2] == edges[3])) {
    throw Refusal{DesignResult::kBadFrequencies};
  }

  if (record.attenuationUnit == AttenuationUnit::kRipple) {
    passDecibel = -20 * std::log10(1 - passDecibel);
    stopDecibel = -20 * std::log10(stopDecibel);
  }
  if (!(passDecibel > 0 && stopDecibel > passDecibel && stopDecibel < 1000)) {
    throw Refusal{DesignResult::kBadAttenuations};
  }
}

}  // namespace kx9::sim
