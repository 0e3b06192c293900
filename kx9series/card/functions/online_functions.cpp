/*
 * Creates functions on a card's DSP by turning volts, hertz and percentages into the DSP's codes,
 * ticks and fractions. Filters, scalings, curves and both generators go through one locked helper,
 * which sends the function code, takes the handle from the answer and then sends the parameters. A
 * realtime function gets its handle and its parameters in two separate exchanges and is also
 * recorded in the card's state. Arguments that a calculation could not bear are refused before
 * anything is sent, and a failed exchange gives an empty result instead of a handle.
 */
#include "kx9series/card/functions/online_functions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/converter_codes.h"
#include "common/rounding.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/data_channel.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// One step of a 20-bit code.
constexpr double kVoltsPerCode = 10.0 / (1 << 19);

// Creates a function under one lock, so that no command comes between its code and its last word.
std::optional<OnlineHandle> CreateLocked(int card, FunctionCode code,
                                         std::initializer_list<WordsOut> transfers) {
  if (!IsCardOpen(card)) return std::nullopt;
  TDSP56301_PCIAdapter& adapter = *AdapterOf(card);
  const AdapterLock lock(adapter);
  const auto transfer = [&](WordsOut out, WordsIn in) {
    return ExchangeWords(adapter, command::kDataChannel, out, in) == Status::kOk;
  };
  std::array<DspWord, 1> answer{};
  // The function code is the only transfer that is answered, and the answer is the new handle. The
  // parameters follow without an answer, and the handle is passed on only when all of them went
  // through.
  if (!lock || !transfer(Words(code), answer)) return std::nullopt;
  for (const WordsOut words : transfers) {
    if (!transfer(words, {})) return std::nullopt;
  }
  return ToOnlineHandle(answer[0]);
}

// Clock ticks for each step of the measured value.
DspWord Slope(double ticks, double levelA, double levelB) {
  // Ticks per volt times volts per code: 1,000 ticks over 10 V are 100 ticks per volt, or about
  // 0.0019 ticks per code. The levels must differ, which `FunctionGeneratorCreate` checks for both
  // generators.
  return FloatToFraction24(ticks / (levelB - levelA) * kVoltsPerCode);
}

std::optional<OnlineHandle> CreatePulseWidthGenerator(int card, const GeneratorSetup& setup) {
  if (setup.frequency <= 0) return std::nullopt;
  const int32_t period = CardSettings(card).counterClock / setup.frequency;
  int32_t ticks1 = RoundToInt(static_cast<double>(period) * setup.point1 / 100);
  int32_t ticks2 = RoundToInt(static_cast<double>(period) * setup.point2 / 100);
  double level1 = setup.levelA;
  double level2 = setup.levelB;
  // The smaller pulse width goes first, and each level moves with its point. With a period of
  // 1,000 ticks, points 80 and 20 and levels 0 V and 5 V, this gives 200 ticks at 5 V and 800 at 0
  // V, a slope of -120 ticks per volt.
  if (ticks2 < ticks1) {
    std::swap(ticks1, ticks2);
    std::swap(level1, level2);
  }
  const DspWord slope = Slope(static_cast<double>(ticks2) - ticks1, level1, level2);
  return CreateLocked(card, FunctionCode::kGenerator,
                      {Words(setup.channel, period, slope, VoltsToCode20(level1), ticks1, ticks2)});
}

std::optional<OnlineHandle> CreateSweepGenerator(int card, const GeneratorSetup& setup) {
  if (setup.sweepFrequency1 <= 0 || setup.sweepFrequency2 <= 0) return std::nullopt;
  const int32_t clock = CardSettings(card).counterClock;
  // The slope comes from unrounded periods, while the two limits sent below are whole ticks. At a
  // clock of 1 MHz, 100 Hz and 1,000 Hz make periods of 10,000 and 1,000 ticks, so the difference
  // is 9,000.
  const double ticks = static_cast<double>(clock) / setup.sweepFrequency1 -
                       static_cast<double>(clock) / setup.sweepFrequency2;
  return CreateLocked(card, FunctionCode::kSweepGenerator,
                      {Words(setup.channel, FloatToFraction24(setup.sweepRatio / 100.0),
                             Slope(ticks, setup.levelA, setup.levelB), VoltsToCode20(setup.levelA),
                             clock / setup.sweepFrequency2, clock / setup.sweepFrequency1)});
}

}  // namespace

CardResult OnlineSetupBegin(int card) {
  return OkOrFailure(SendWithoutAnswer(card, command::kBeginOnlineSetup));
}

CardResult OnlineFunctionsReset(int card) {
  return OkOrFailure(SendConfirmed(card, command::kDataChannel, Words(FunctionCode::kReset)));
}

std::optional<OnlineHandle> OnlineFilterCreate(int card, OnlineFilterKind kind,
                                               std::span<const int32_t> coefficients,
                                               int32_t order) {
  if (kind < OnlineFilterKind::kFir || kind > OnlineFilterKind::kIirHalvedDenominator) {
    return std::nullopt;
  }
  // 64 bits keep the largest order from overflowing. An FIR filter needs one coefficient more than
  // its order; the other kinds need a section for every two orders, rounded up, so orders 3 and 4
  // both take two sections. Surplus coefficients are not sent.
  const int64_t taps = int64_t{order} + 1;
  const int64_t count = kind == OnlineFilterKind::kFir ? taps : taps / 2 * kSectionSize;
  if (order < 0 || count > std::ssize(coefficients)) return std::nullopt;
  return CreateLocked(card, Variant(FunctionCode::kFirstFilter, kind),
                      {Words(order), coefficients.first(count)});
}

std::optional<OnlineHandle> OnlineScaleCreate(int card, int32_t source, int32_t divisor) {
  const double factor = divisor == 0 ? 1.0 : 1.0 / divisor;
  return CreateLocked(card, FunctionCode::kScale, {Words(source, FloatToFraction24(factor))});
}

std::optional<OnlineHandle> OnlineLinearisationCreate(int card, std::span<const int32_t> table) {
  if (table.empty()) return std::nullopt;
  // The DSP gets the length as a power of two: 4,096 entries give 12. An empty table has no such
  // exponent, hence the check above.
  const int sizeExponent = std::bit_width(table.size()) - 1;
  return CreateLocked(card, FunctionCode::kLinearisation, {Words(sizeExponent), table});
}

std::optional<OnlineHandle> RealtimeFunctionCreate(int card, const RealtimeFunctionSetup& setup) {
  if (setup.modeWord <= 0) return std::nullopt;
  const auto handle = SendForHandle(card, Words(FunctionCode::kRealtime));
  if (!handle) return std::nullopt;

  // The DSP wants the third level before the second.
  const TRealtimeFunction function{
      .handle = *handle,
      .channels = setup.channels,
      .params = Words(FractionFromFloat(setup.ratio1), VoltsToCode20Clamped(setup.level1),
                      VoltsToCode20Clamped(setup.level3), VoltsToCode20Clamped(setup.level2),
                      FractionFromFloat(setup.ratio2), setup.outputWord)};
  // One mode word, six channels and six parameters fill the 13 words exactly, in that order.
  std::array<DspWord, 13> words{setup.modeWord};
  const auto afterChannels = std::ranges::copy(function.channels, words.begin() + 1).out;
  std::ranges::copy(function.params, afterChannels);
  if (!SendWithoutAnswer(card, command::kDataChannel, words)) return std::nullopt;

  // Recorded only once the parameters have been sent, so the list holds no function whose setup
  // failed.
  Card(card).functions.realtimeFunctions.push_back(function);
  return handle;
}

std::optional<OnlineHandle> FunctionGeneratorCreate(int card, const GeneratorSetup& setup) {
  const double span = setup.levelB - setup.levelA;
  // Equal levels would make `Slope` divide by zero, and infinite or NaN levels would spoil every
  // value derived from them.
  if (!IsCardOpen(card) || span == 0 || !std::isfinite(span)) return std::nullopt;
  return setup.sweep ? CreateSweepGenerator(card, setup) : CreatePulseWidthGenerator(card, setup);
}

}  // namespace kx9::driver
