// The modules that can be plugged onto a card, as the DSP's two extension words name them.
#pragma once

#include <cstdint>

#include "common/bits.h"

namespace kx9 {

enum class AnalogModule : int32_t {
  kSampleAndHold = 1,
  kChannels32 = 2,
  kPgaType0 = 3,
  kPgaType1 = 7,
  kChannels128 = 8,
};

enum class DigitalModule : int32_t {
  kDac16Bit = 1,
  kCurrent = 2,
  kFpga = 3,
  kCounters = 4,
  kPwm = 5,
  kRelays = 8,
};

// Three bits name a module. The last of each list did not fit, and is named by a wider field.
inline constexpr BitField kModuleCode{.shift = 0, .width = 3};
inline constexpr BitField kWideAnalogCode{.shift = 0, .width = 4};
inline constexpr BitField kWideDigitalCode{.shift = 0, .width = 8};

// A counter or PWM module says how many channels it has; the others have a fixed number.
inline constexpr BitField kModuleChannels{.shift = 8, .width = 4};
inline constexpr int kSmallModuleInputs = 32;
inline constexpr int kLargeModuleInputs = 128;
inline constexpr int kModuleOutputs = 8;

constexpr AnalogModule AnalogModuleOf(int32_t extension) {
  const AnalogModule wide{kWideAnalogCode.Of(extension)};
  return wide == AnalogModule::kChannels128 ? wide : AnalogModule{kModuleCode.Of(extension)};
}

constexpr DigitalModule DigitalModuleOf(int32_t extension) {
  const DigitalModule wide{kWideDigitalCode.Of(extension)};
  return wide == DigitalModule::kRelays ? wide : DigitalModule{kModuleCode.Of(extension)};
}

}  // namespace kx9
