// Volts and ratios as the converters and the DSP hold them. Every code spans -10 V to +10 V.
#pragma once

#include <cstdint>

namespace kx9 {

inline constexpr int32_t kHighestCode12 = 4095;
inline constexpr int32_t kHighestCode16 = 65535;
inline constexpr int32_t kLowestCode20 = -524288;
inline constexpr int32_t kHighestCode20 = 524287;
inline constexpr double kCodesPerVolt = 52428.8;  // Of the 20-bit codes.
inline constexpr int32_t kFractionOne = 8388607;

// Offset binary: 0 is -10 V.
float CodeToVolts12(uint32_t code);
uint32_t VoltsToCode12(float volts);
float CodeToVolts16(uint32_t code);
uint32_t VoltsToCode16(float volts);

// The same scales continued beyond both ends, for values that are no voltages.
float UnlimitedCodeToValue(int64_t code, int bits);
int32_t ValueToUnlimitedCode(float value, int bits);

// Two's complement: 0 is 0 V. Only the clamped form has a lower limit, so it is the one to use for
// a voltage that comes from outside.
int32_t VoltsToCode20(float volts);
int32_t VoltsToCode20Clamped(float volts);

// The DSP's signed fraction; a ratio beyond -1 or +1 is cut off.
int32_t FloatToFraction24(double ratio);
inline int32_t FractionFromFloat(double ratio) { return FloatToFraction24(ratio); }

}  // namespace kx9
