#include "kx9series/card/functions/sample_clock.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "common/text.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

constexpr double kRateAfterFailure = 5.0;

// The prescaler word has one bit for each halving.
constexpr int kMostHalvings = 24;

// A 12-bit converter is told when it converts fewer values a second than this.
constexpr int64_t kLowRateLimit = 100'000;
constexpr int kLowRateBit = 0;

constexpr int32_t kLastSteppedDelayFirmware = 0x140101;
constexpr int32_t kLongestSteppedDelay = 15'000;
constexpr int32_t kShortestFittedDelay = 300;
constexpr double kConversionNanoseconds = 2000;

std::optional<SampleClock> ClockFor(int32_t converterClock, double rate) {
  if (!IsUsableRate(rate)) return std::nullopt;
  double ticks = converterClock / rate;
  int halvings = 0;
  // A divider that one halving does not bring into 24 bits is brought into 23.
  const double mostTicks = ticks / 2 > kDspWordMask ? kDspWordMask / 2 : kDspWordMask;
  for (; ticks > mostTicks; ticks /= 2) {
    if (++halvings > kMostHalvings) return std::nullopt;
  }
  return SampleClock{.dividerWord = RoundToInt(ticks - 1), .halvings = halvings};
}

// In nanoseconds.
constexpr int32_t kShortStep = 100;
constexpr int32_t kLongStep = 1000;

struct ConversionDelay {
  DspWord word;
  int32_t nanoseconds;
};

// Older firmware adds up to seven steps of 100 ns and up to seven of 1 us. Its third stage, of
// 20 us, lies beyond the longest delay that we ask of it.
ConversionDelay SteppedDelay(int32_t nanoseconds) {
  constexpr int32_t kMostSteps = 7;
  constexpr int kLongStepsOnBit = 3;
  constexpr BitField kLongSteps{.shift = 4, .width = 3};
  const int32_t wanted = std::max(nanoseconds, kShortStep);
  const int32_t longSteps = std::min(wanted / kLongStep, kMostSteps);
  const int32_t shortSteps = std::min((wanted - longSteps * kLongStep) / kShortStep, kMostSteps);
  return {.word = WithBit(kLongSteps.With(shortSteps, longSteps), kLongStepsOnBit, longSteps > 0),
          .nanoseconds = longSteps * kLongStep + shortSteps * kShortStep};
}

// Newer firmware counts 100 ns at a time.
ConversionDelay CountedDelay(int32_t nanoseconds) {
  constexpr int kCountedBit = 23;
  constexpr int32_t kFewestSteps = 3;
  constexpr int32_t kMostSteps = 1023;
  const int32_t steps = std::clamp(nanoseconds / kShortStep, kFewestSteps, kMostSteps);
  return {.word = steps | Bit(kCountedBit), .nanoseconds = steps * kShortStep};
}

}  // namespace

std::optional<SampleClock> SampleClockSet(int card, double rate) {
  if (!IsCardOpen(card)) return std::nullopt;
  TCardSettings& settings = CardSettings(card);
  settings.sampleRate = kRateAfterFailure;

  const auto clock = ClockFor(settings.converterClock, rate);
  if (!clock || !IsDividerWord(clock->dividerWord)) return std::nullopt;
  const auto words = Words(clock->dividerWord, Bit(clock->halvings) - 1);
  if (!SendForAnswer(card, command::kSampleClock, words)) return std::nullopt;
  settings.sampleRate = rate;

  if (settings.converter16Bit) return clock;
  const bool lowRate = int64_t{RoundToInt(rate)} * settings.ValuesPerScan() < kLowRateLimit;
  if (!DspParamChangeBit(card, parameter::kConversionDelay, kLowRateBit, lowRate)) {
    return std::nullopt;
  }
  return clock;
}

std::optional<int32_t> SampleRateSet(int card, double rate) {
  const auto clock = SampleClockSet(card, rate);
  if (!clock || clock->dividerWord < 1) return std::nullopt;
  const double ticks = std::ldexp(clock->dividerWord + 1.0, clock->halvings);
  return RoundToInt(CardSettings(card).converterClock / ticks);
}

CardResult AdEocDelaySet(int card, int32_t nanoseconds) {
  if (!IsCardOpen(card)) return CardResult::kNotDone;
  if (nanoseconds < 0) return CardResult::kRejected;
  if (nanoseconds == 0) return CardResult::kOk;

  const bool stepped = CardSettings(card).firmwareRevision <= kLastSteppedDelayFirmware;
  const int32_t wanted = stepped ? std::min(nanoseconds, kLongestSteppedDelay) : nanoseconds;
  const ConversionDelay delay = stepped ? SteppedDelay(wanted) : CountedDelay(wanted);
  const Status status =
      WriteDspParameter(*AdapterOf(card), parameter::kConversionDelay, delay.word);
  AdapterOf(card)->Trace(Concat(" AD-EOC-Delay ", wanted, " ns (real: ", delay.nanoseconds, ") ",
                                status == Status::kOk ? "" : "failed!!!"));
  return static_cast<CardResult>(status);
}

void AdEocDelayFit(int card) {
  if (!IsCardOpen(card)) return;
  const TCardSettings& settings = CardSettings(card);
  const double conversions =
      Card(card).functions.groups.head.scanWordSum + 2.0 * settings.twoWordGroups;
  int32_t delay = kShortestFittedDelay;
  if (settings.sampleRate > 0 && conversions > 0) {
    const double spare = 1e9 / settings.sampleRate - conversions * kConversionNanoseconds;
    delay = std::max(delay, RoundToInt(spare / conversions));
  }
  AdEocDelaySet(card, delay);
}

}  // namespace kx9::driver
