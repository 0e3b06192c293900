// The numbered 24-bit registers of the DSP kernel, by card.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"

namespace kx9::driver {

// The counters' registers are in counter_registers.h.
namespace parameter {

inline constexpr int32_t kIdentification = 0;
inline constexpr int32_t kRunControl = 1;
inline constexpr int32_t kMode = 2;
inline constexpr int32_t kTervanoTrigger = 3;
inline constexpr int32_t kTervanoRanges = 4;
inline constexpr int32_t kAnalogExtension = 9;
inline constexpr int32_t kDigitalExtension = 10;
inline constexpr int32_t kFirmwareRevision = 11;
inline constexpr int32_t kAnalogOptions = 24;
inline constexpr int32_t kFennOptions = 55;
inline constexpr int32_t kPwmValue = 81;
inline constexpr int32_t kPwmEnable = 181;
inline constexpr int32_t kConversionDelay = 242;

}  // namespace parameter

std::optional<DspWord> DspParamRead(int card, int32_t number);

// True when the DSP confirmed the value.
bool DspParamWrite(int card, int32_t number, DspWord value);

// Reads the parameter, clears the bits `clear`, sets the bits `set` and writes it back. After a
// failed read nothing is written.
bool DspParamChange(int card, int32_t number, DspWord clear, DspWord set);
bool DspParamChangeBit(int card, int32_t number, int bit, bool set);

}  // namespace kx9::driver
