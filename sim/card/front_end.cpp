#include "sim/card/front_end.h"

#include <algorithm>
#include <cmath>

#include "common/bits.h"

namespace kx9::sim {
namespace {

constexpr BitField kGain{.shift = 5, .width = 2};
constexpr int kUnipolarBit = 7;

// Mode bits.
constexpr int kTervanoDifferentialBit = 0;
constexpr int kTervanoSixteenBitBit = 16;
constexpr int kSixteenBitBit = 22;

// From these revisions on the firmware switches gain and polarity.
constexpr int32_t kTervanoRangeFirmware = 0x21215;
constexpr int32_t kRangeFirmware = 0x20910;

// Before that, a Tervano card may carry one of two amplifier modules.
constexpr BitField kAmplifier{.shift = 0, .width = 3};
constexpr int kBinaryAmplifier = 3;
constexpr int kDecadeAmplifier = 7;

constexpr double kFullSpan = 20.0;
constexpr int kCodeBits = 20;
constexpr Word kHighHalfMark = 0x800000;

// The counters from this one on lie on an extension, which counts in 32 bits only as this module.
constexpr int kFirstExtensionCounter = 5;
constexpr int32_t kExtensionKindMask = 0xFF0F;
constexpr int32_t kWideCounterExtension = 0x5804;

}  // namespace

bool FrontEnd::SixteenBitMode() const {
  if (model_.inputWidth == ConverterWidth::k16Bit) return true;
  if (model_.inputWidth == ConverterWidth::k12Bit) return false;
  return TestBit(parameters_.Get(Parameters::kModeBits),
                 model_.IsTervano() ? kTervanoSixteenBitBit : kSixteenBitBit);
}

// Two converters share the inputs in turns: 16 each, or 8 each when they are differential.
int FrontEnd::InputOf(Converter converter, int number) const {
  const bool dual = (model_.extensions & CardModel::kDualConverter) != 0;
  if (!model_.IsTervano() || !(dual || SixteenBitMode())) return number;
  const int bank =
      TestBit(parameters_.Get(Parameters::kModeBits), kTervanoDifferentialBit) ? 8 : 16;
  return number + (number < bank ? 0 : bank) + (converter == Converter::kB ? bank : 0);
}

int32_t FrontEnd::Sample(const Source& source, Instant instant) const {
  switch (source.kind) {
    case Source::Kind::kAnalog:
      return Convert(inputs_.Volts(source.number, instant), source.gainWord);
    case Source::Kind::kPort: return PortValue(source.number, instant);
    case Source::Kind::kCounter: return inputs_.Count(source.number, instant);
  }
  return 0;
}

int FrontEnd::WordsPerValue(const Source& source) const {
  if (source.kind != Source::Kind::kCounter) return 1;
  const bool onNarrowExtension =
      model_.IsTervano() && source.number >= kFirstExtensionCounter &&
      (model_.digitalExtension & kExtensionKindMask) != kWideCounterExtension;
  return onNarrowExtension ? 1 : WordsPerCount();
}

void FrontEnd::AppendWords(int wordCount, int32_t value, Words& words) const {
  const Word low = value & 0xFFFF;
  const Word high = value >> 16 & 0xFFFF;
  if (wordCount == 1) {
    words.push_back(ToWord(value));
  } else if (highHalfFirst) {
    words.insert(words.end(), {kHighHalfMark | high, low});
  } else {
    words.insert(words.end(), {low, high});
  }
}

Words FrontEnd::ReadNow(const Source& source) {
  const Instant now{.index = readings_[{source.kind, source.number}]++,
                    .seconds = std::chrono::duration<double>(clock_.Now()).count()};
  Words words;
  AppendWords(source.kind == Source::Kind::kCounter ? WordsPerCount() : 1, Sample(source, now),
              words);
  return words;
}

FrontEnd::Range FrontEnd::RangeOf(Word gainWord) const {
  const int gain = kGain.Of(gainWord);
  const double span = kFullSpan / (1 << gain);
  if (model_.firmware >= (model_.IsTervano() ? kTervanoRangeFirmware : kRangeFirmware)) {
    return TestBit(gainWord, kUnipolarBit) ? Range{span / 2, span / 4} : Range{span, 0};
  }
  switch (model_.IsTervano() ? kAmplifier.Of(model_.analogExtension) : 0) {
    case kBinaryAmplifier: return {span, 0};
    case kDecadeAmplifier: return {kFullSpan / std::pow(10, gain), 0};
    default: return {kFullSpan, 0};
  }
}

int32_t FrontEnd::Convert(double volts, Word gainWord) const {
  const int bits = SixteenBitMode() ? 16 : 12;
  const double steps = 1 << bits;
  const Range range = RangeOf(gainWord);
  const double step = std::round((volts - range.middle) / range.span * steps);
  return static_cast<int32_t>(std::clamp(step, -steps / 2, steps / 2 - 1)) << (kCodeBits - bits);
}

int32_t FrontEnd::PortValue(int port, Instant instant) const {
  const auto found = outputs_.ports.find(port);
  const TtlPort lines = found == outputs_.ports.end() ? TtlPort{} : found->second;
  const int32_t levels = lines.Driven() | (inputs_.PortLevels(port, instant) & ~lines.outputLines);
  return BitField{.shift = 0, .width = model_.PortWidth()}.Of(levels);
}

}  // namespace kx9::sim
