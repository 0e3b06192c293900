// What differs between the three modes in which the cards sample on their own clock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "kx9series/gpi/input/group/converter_routing.h"

namespace kx9::driver {

struct ModeRules {
  bool clearsOutputCounts = false;

  // Block sizes. That of a port or counter in the scan is rounded to a power of two, or is not.
  int32_t largestBlock = 0;
  bool roundsPortBlocks = false;

  // A channel that needs no routing takes its oversampling, and a port or counter its gain too,
  // from the settings entry at its position among the card's channels of its kind, not its own.
  bool usesPositionEntries = false;

  // Analog inputs.
  std::span<const ConverterRoute> differentialRoutes;
  int32_t initialLoadOfConverterB = 0;
  bool polarityFollowsInputRange = false;  // On firmware that does not switch ranges.
  bool resetsUnusedGain = false;
  bool hasDebugStops = false;
  int32_t extraCurvePoints = 0;

  // Counters. Either one joins the scan when it follows an analog input of its card, or its kind
  // decides; any other is read by the realtime readout.
  bool countersFollowAnalogInputs = false;
  bool counterTakesInputRange = false;
  bool readoutSetsUpSsi = false;  // Otherwise the SSI counter keeps its channel number.

  // The rate. A group sets the clocks that its own channels need, so that another can run the
  // card's other clock at another rate; or it sets all that are in use on the card.
  bool setsOwnClocksOnly = false;
  bool checksConvertersForEveryKind = false;
  std::optional<int32_t> slowDspLimit;  // Values a second.
};

inline constexpr ModeRules kBlockModeRules{
    .clearsOutputCounts = true,
    .largestBlock = 16384,
    .roundsPortBlocks = true,
    .differentialRoutes = kAlternatingDifferentialRoutes,
    .hasDebugStops = true,
    .countersFollowAnalogInputs = true,
    .counterTakesInputRange = true,
    .readoutSetsUpSsi = true,
    .setsOwnClocksOnly = true,
    .slowDspLimit = 200'100,
};

inline constexpr ModeRules kBufferedModeRules{
    .largestBlock = 4096,
    .usesPositionEntries = true,
    .differentialRoutes = kDifferentialRoutes,
    .polarityFollowsInputRange = true,
    .resetsUnusedGain = true,
    .extraCurvePoints = 1,
    .counterTakesInputRange = true,
    .readoutSetsUpSsi = true,
};

inline constexpr ModeRules kDiskModeRules{
    .clearsOutputCounts = true,
    .largestBlock = 4096,
    .usesPositionEntries = true,
    .differentialRoutes = kDifferentialRoutes,
    .initialLoadOfConverterB = 1,
    .resetsUnusedGain = true,
    .extraCurvePoints = 1,
    .checksConvertersForEveryKind = true,
};

}  // namespace kx9::driver
