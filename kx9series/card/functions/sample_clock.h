// How fast a card scans its inputs, and how long each conversion may settle.
#pragma once

#include <cstdint>
#include <optional>

#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

// The converter clock is halved some times, then divided by `dividerWord` + 1.
struct SampleClock {
  int32_t dividerWord = 0;
  int halvings = 0;
};

// Answers what was sent. After a failure the card's settings hold a rate of 5 Hz.
std::optional<SampleClock> SampleClockSet(int card, double rate);

// Answers the rate that the card runs at, rounded to whole Hz.
std::optional<int32_t> SampleRateSet(int card, double rate);

// A delay of 0 changes nothing. A failed write answers the number of the adapter's `Status`.
CardResult AdEocDelaySet(int card, int32_t nanoseconds);

// Spreads the time that a scan leaves over at the sample rate evenly over its conversions.
void AdEocDelayFit(int card);

}  // namespace kx9::driver
