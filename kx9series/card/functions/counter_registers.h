// The DSP parameters of the counters, and what their set-ups have in common.
#pragma once

#include <cstdint>

#include "common/bits.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/dsp_parameters.h"

namespace kx9::parameter {

inline constexpr int32_t kOlderCounterModes = 64;
inline constexpr int32_t kSsiControl = 71;
inline constexpr int32_t kOlderEncoder1 = 72;
inline constexpr int32_t kOlderEncoder0 = 74;
inline constexpr int32_t kSsiClockDivider = 76;
inline constexpr int32_t kTimeStampDirections = 79;
constexpr int32_t CounterPreset(int32_t counter) { return 81 + 2 * counter; }

}  // namespace kx9::parameter

namespace kx9::driver {

// In a bank every counter has one bit of each register. The older models use some of the same
// numbers in their own way.
struct CounterBank {
  int32_t lowModeBits;
  int32_t highModeBits;
  int32_t strobeMask;
  int32_t strobe;
  int32_t enable;
  int32_t edge;
  int32_t hardwareResetEdge;
  int32_t noHardwareReset;
  int32_t interpolation;  // Two bits for each counter.
};

inline constexpr CounterBank kFirstBank{64, 65, 66, 67, 69, 70, 71, 72, 74};
inline constexpr CounterBank kSecondBank{176, 177, 178, 179, 181, 182, 183, 184, 186};

// The registers count down from the finest interpolation.
constexpr DspWord InterpolationCode(int32_t interpolation) {
  return interpolation >= 0 && interpolation <= 2 ? 2 - interpolation : 0;
}

// A 32-bit counter takes its preset as two words through the same parameter.
inline bool WriteWidePreset(int card, int32_t counter, uint32_t preset) {
  return DspParamWrite(card, parameter::CounterPreset(counter), preset & kDspWordMask) &&
         DspParamWrite(card, parameter::CounterPreset(counter), preset >> 24);
}

// The set-ups of the three families, for a card that is open. `bit` counts within the bank.
bool FirstBankModeSet(int card, int bit, const CounterSetup& setup);
bool SecondBankModeSet(int card, int bit, const CounterSetup& setup);
CardResult OlderModelModeSet(int card, int32_t counter, const CounterSetup& setup);

}  // namespace kx9::driver
