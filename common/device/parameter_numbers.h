// The numbered 24-bit registers of the DSP kernel, and what more than one DLL reads in them.
#pragma once

#include <cstdint>

#include "common/bits.h"

namespace kx9 {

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

// The parameter has the major number in its lowest byte. Turned round, revisions compare as
// numbers.
constexpr int32_t FirmwareRevisionOf(DspWord word) {
  return static_cast<int32_t>(__builtin_bswap32(word) >> 8);
}

// From this revision on the firmware switches the ranges of inputs and outputs.
inline constexpr int32_t kRangesFirmware = 0x20910;

// The output range is one bit of `kFennOptions` or `kTervanoRanges`; the latter wants bit 0 to
// follow it, and also holds the switch of the input multiplexers.
inline constexpr int kBipolarOutputBit = 1;
inline constexpr DspWord kTervanoBipolarBits = Bit(0) | Bit(kBipolarOutputBit);
inline constexpr int kTervanoMultiplexerBit = 2;

// Where the output ranges are set on the card itself, `kAnalogOptions` shows them by groups.
inline constexpr int kOutputsPerRangeGroup = 4;
constexpr bool IsRangeGroupBipolar(DspWord analogOptions, int group) {
  constexpr int kFirstGroupBit = 12;
  return TestBit(analogOptions, kFirstGroupBit + group);
}

}  // namespace kx9
