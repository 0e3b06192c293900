// The functions that the DSP runs on the measured values: filters, controllers, curves, generators.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/filter_design/online_filter.h"
#include "kx9series/card/functions/card_result.h"
#include "kx9series/card/functions/online_handle.h"

namespace kx9::driver {

// The two brackets around the functions of one channel.
CardResult OnlineSetupBegin(int card);
CardResult OnlineFunctionsReset(int card);

// The coefficients are DSP fractions. Fails when there are fewer than the order needs.
std::optional<OnlineHandle> OnlineFilterCreate(int card, OnlineFilterKind kind,
                                               std::span<const int32_t> coefficients,
                                               int32_t order);

// Divides what `source` puts out; a divisor of 0 counts as 1.
std::optional<OnlineHandle> OnlineScaleCreate(int card, int32_t source, int32_t divisor);

// The table holds 20-bit codes.
std::optional<OnlineHandle> OnlineLinearisationCreate(int card, std::span<const int32_t> table);

// A PID controller has its six coefficients in `channels`, its gain in `ratio1`, and its set point,
// minimum and maximum in the three levels.
struct RealtimeFunctionSetup {
  std::array<int32_t, 6> channels{};
  int32_t modeWord = 0;  // Above 0.
  double ratio1 = 0;
  double level1 = 0;  // Volts.
  double level2 = 0;
  double level3 = 0;
  double ratio2 = 0;
  int32_t outputWord = 0;
};

std::optional<OnlineHandle> RealtimeFunctionCreate(int card, const RealtimeFunctionSetup& setup);

// A PWM output that follows the measured value from `levelA` to `levelB`: in its pulse width from
// `point1` to `point2`, or, as a sweep, in its frequency.
struct GeneratorSetup {
  int32_t channel = 0;
  int32_t frequency = 0;  // Hz.
  double levelA = 0;      // Volts.
  double levelB = 0;
  int32_t point1 = 0;  // Per cent of the period.
  int32_t point2 = 0;
  bool sweep = false;
  int32_t sweepRatio = 0;       // Per cent of the period.
  int32_t sweepFrequency1 = 0;  // Hz.
  int32_t sweepFrequency2 = 0;
};

std::optional<OnlineHandle> FunctionGeneratorCreate(int card, const GeneratorSetup& setup);

}  // namespace kx9::driver
