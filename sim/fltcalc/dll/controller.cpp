// PID controllers in velocity form: y[n] = y[n-1] + q0 e[n] + q1 e[n-1] + q2 e[n-2].
#include <algorithm>
#include <cmath>

#include "sim/fltcalc/dll/designs.h"
#include "sim/fltcalc/dll/tolerance_scheme.h"

namespace kx9::sim {
namespace {

// Type 1 takes a gain, a reset time and a lead time; type 2 the gains of its three parts.
enum ControllerType { kType1 = 0, kType2 = 1 };

}  // namespace

std::vector<double> DesignController(PidDesignRecord& record) {
  const int type = record.controllerType;
  if (record.parameters == nullptr) throw Refusal{DesignResult::kInvalidPointer};
  if (record.triples != kPidTriples || record.parameterCount != kPidParameters ||
      (type != kType1 && type != kType2)) {
    throw Refusal{DesignResult::kTypeUnavailable};
  }
  if (!(record.samplingRate > 0)) throw Refusal{DesignResult::kSamplingRateZero};
  if (!(record.outputRange > 0)) throw Refusal{DesignResult::kOutputRangeUnreachable};
  if (type == kType1 && record.parameters[1] == 0) throw Refusal{DesignResult::kResetTimeZero};

  const double p = record.parameters[0];
  const double i =
      (type == kType1 ? p / record.parameters[1] : record.parameters[1]) / record.samplingRate;
  const double d = (type == kType1 ? p : 1) * record.parameters[2] * record.samplingRate;
  const double q0 = p + i + d;
  const double q1 = -p - 2 * d;

  // The results say how far the first triple was scaled down to become fractions.
  int shift = 0;
  std::frexp(std::max({std::abs(q0), std::abs(q1), std::abs(d), 0.5}), &shift);
  const double scale = std::ldexp(1.0, -shift);
  record.resultValue = scale;
  record.resultInteger = shift;
  return {q0 * scale, q1 * scale, d * scale, 1, -1, 0};
}

}  // namespace kx9::sim
