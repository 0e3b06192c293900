// Counters and incremental encoders, whose registers differ between three families of cards.
#pragma once

#include <cstdint>
#include <optional>

#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

inline constexpr int32_t kCounterCount = 32;

// The numbers are those of the key `Zaehlart`.
enum class CounterMode : int32_t {
  kPulses = 0,
  kFrequency = 1,
  kPeriod = 2,
  kPulseWidth = 3,
  kUpDown = 4,
  kEncoder = 5,
  kSsi = 6,  // Set up by `CounterControlSet`.
};

struct CounterSetup {
  CounterMode mode = CounterMode::kPulses;
  int32_t preset = 0;
  int32_t resolution = 0;  // Takes the preset's place in a frequency counter.
  bool edge = false;

  // Encoders only.
  bool softwareReset = false;
  bool hardwareReset = false;
  bool hardwareResetEdge = false;
  int32_t interpolation = 0;  // 0, 1, 2: one, two, four counts a period.

  bool enable = false;
};

// Stops at the first transfer that fails.
CardResult CounterModeSet(int card, int32_t counter, const CounterSetup& setup);

std::optional<int32_t> CounterValueGet(int card, int32_t counter);

// Encoder 0 or 1 of the older models.
CardResult HsCounterConfigure(int card, int32_t encoder, const CounterSetup& setup);

// Resets an encoder of the Fenn interface. Answers `kNotDone` even when it did.
CardResult CounterStrobe(int card, int32_t counter, int32_t value);

// Whether the time stamp with this number, counted from 0, runs in both directions.
bool TimeStampDirectionSet(int card, int32_t timeStamp, bool bidirectional);

// The SSI interface. The divider lies in 1 to 23.
CardResult CounterClockDividerSet(int card, int32_t divider);

struct CounterControl {
  bool latch = true;
  int32_t edge = 0;     // Bit 0; counts with `select` only.
  bool select = false;  // The other clock source.
  int32_t mode = 0;     // Bits 0 and 1; counts without `select` only.
};

// Cards 0 to 3 only.
CardResult CounterControlSet(int card, const CounterControl& control);

}  // namespace kx9::driver
