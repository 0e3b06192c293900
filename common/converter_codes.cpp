#include "common/converter_codes.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace kx9 {
namespace {

constexpr double kSpanVolts = 20.0;
constexpr double kLowestVolts = -10.0;

// Codes per volt (204.8 and the like) have no exact binary form. Multiplying by the power of two
// and dividing by the span keeps a voltage that lies half-way between two codes exactly there.
int32_t Steps(double volts, int bits) { return RoundToInt(volts * (1 << bits) / kSpanVolts); }

uint32_t VoltsToOffsetCode(float volts, int bits) {
  return std::clamp(ValueToUnlimitedCode(volts, bits), 0, (1 << bits) - 1);
}

}  // namespace

float CodeToVolts12(uint32_t code) { return UnlimitedCodeToValue(code, 12); }

uint32_t VoltsToCode12(float volts) { return VoltsToOffsetCode(volts, 12); }

float CodeToVolts16(uint32_t code) { return UnlimitedCodeToValue(code, 16); }

uint32_t VoltsToCode16(float volts) { return VoltsToOffsetCode(volts, 16); }

float UnlimitedCodeToValue(int64_t code, int bits) {
  return static_cast<float>(code * kSpanVolts / (1 << bits) + kLowestVolts);
}

int32_t ValueToUnlimitedCode(float value, int bits) { return Steps(value - kLowestVolts, bits); }

int32_t VoltsToCode20(float volts) { return std::min(Steps(volts, 20), kHighestCode20); }

int32_t VoltsToCode20Clamped(float volts) { return std::max(VoltsToCode20(volts), kLowestCode20); }

int32_t FloatToFraction24(double ratio) {
  if (std::isnan(ratio)) return 0;
  // The product has more digits than a double, and must be rounded only once.
  const long double limited = std::clamp(ratio, -1.0, 1.0);
  return std::lrint(limited * kFractionOne);
}

}  // namespace kx9
