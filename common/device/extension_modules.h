// The modules that can be plugged onto a card, as the DSP's two extension words name them.
#pragma once

#include <cstdint>

namespace kx9 {

enum class AnalogModule { kSampleAndHold = 1, kChannels32 = 2, kPgaType0 = 3, kPgaType1 = 7 };

enum class DigitalModule { kDac16Bit = 1, kCurrent = 2, kFpga = 3, kCounters = 4, kPwm = 5 };

inline constexpr uint32_t kModuleBits = 0x7;

constexpr AnalogModule AnalogModuleOf(uint32_t extension) {
  return static_cast<AnalogModule>(extension & kModuleBits);
}

constexpr DigitalModule DigitalModuleOf(uint32_t extension) {
  return static_cast<DigitalModule>(extension & kModuleBits);
}

}  // namespace kx9
