#include "kx9series/gpi/output/generators.h"

#include <algorithm>
#include <new>

#include "common/rounding.h"
#include "common/win32/file.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/analog_output.h"
#include "kx9series/settings/measurement_settings.h"
#include "kx9series/signals/dat_values.h"
#include "kx9series/signals/waveforms.h"

namespace kx9::driver {
namespace {

constexpr int kPulseDutyPercent = 10;

std::optional<WaveShape> CheckedShape(const TFunktionsgenerator& settings) {
  const uint32_t periods = std::max(settings.Multi, 1u);
  const bool fits =
      periods <= settings.NumberOfValues && settings.NumberOfValues <= kMostDaGroupValues;
  if (settings.Multi < 1 || !fits) ReportDriverError(DriverError::kGeneratorMultiplier);
  if (!fits) return std::nullopt;
  return WaveShape{.amplitude = static_cast<float>(settings.Ampl),
                   .offset = static_cast<float>(settings.Offs),
                   .phase = static_cast<float>(settings.Phase),
                   .periods = static_cast<int32_t>(periods),
                   .count = static_cast<int32_t>(settings.NumberOfValues)};
}

// No values when a file cannot be read; nothing at all when the header offers no such channel:
// long enough, and with its values in the header's folder.
std::optional<Waveform> ReadDatSignal(const TFunktionsgenerator& settings, int32_t leastValues) {
  const std::optional<TDATItems> items = DatHeaderRead(settings.HDatNam);
  if (!items) return Waveform();
  if (settings.Dat_Kanal < 0 || settings.Dat_Kanal >= std::ssize(*items)) return std::nullopt;

  const TDATItem& item = (*items)[settings.Dat_Kanal];
  if (item.valueCount < leastValues || !StaysInFolder(item.fileName)) return std::nullopt;
  const std::string folder = settings.HDatNam.substr(0, settings.HDatNam.rfind('\\') + 1);
  return DatChannelRead(folder + item.fileName, item).value_or(Waveform());
}

// Nothing when the channel is to stay out of the stream.
std::optional<Waveform> MakeSignal(const TFunktionsgenerator& settings,
                                   const WaveShape& shape) try {
  switch (settings.Funktion) {
    case GeneratorFunction::kSine: return SineWave(shape);
    case GeneratorFunction::kSquare: return SquareWave(shape);
    case GeneratorFunction::kTriangle: return TriangleWave(shape);
    case GeneratorFunction::kPulse: return PulseWave(shape, kPulseDutyPercent);
    case GeneratorFunction::kSawtooth: return SawtoothWave(shape);
    case GeneratorFunction::kNoise: return NoiseWave(shape);
    case GeneratorFunction::kFile: {
      std::optional<Waveform> signal = ReadDatSignal(settings, shape.count);
      if (!signal || signal->empty()) ReportDriverError(DriverError::kDatChannel);
      return signal;
    }
  }
  ReportDriverError(DriverError::kBadSetting);
  return Waveform();
} catch (const std::exception&) {
  ReportDriverError(DriverError::kNoMemory);
  return std::nullopt;
}

bool IsFinished(const Generator& generator) {
  return generator.fromFile && !generator.repeat && generator.position >= generator.codes.size();
}

bool IsStreaming(const Generator& generator) {
  return generator.fromFile && !generator.codes.empty() && !IsFinished(generator);
}

void Advance(Generator& generator, size_t values) {
  if (!IsStreaming(generator)) return;
  generator.position += values;
  if (generator.repeat) generator.position %= generator.codes.size();
}

// A file goes on where it was; a waveform begins every frame anew.
Waveform NextFrame(const std::vector<Generator>& generators, int32_t length) {
  std::vector<Waveform> pieces(generators.size());
  std::vector<std::span<const int32_t>> signals;
  for (auto piece = pieces.begin(); const Generator& generator : generators) {
    if (IsStreaming(generator)) {
      for (int32_t i = 0; i < length; ++i) {
        const size_t index = generator.position + i;
        const bool over = !generator.repeat && index >= generator.codes.size();
        piece->push_back(over ? 0 : generator.codes[index % generator.codes.size()]);
      }
    }
    signals.emplace_back(generator.fromFile ? *piece : generator.codes);
    ++piece;
  }
  return InterleaveBuffers(signals, length * std::ssize(generators));
}

// A file that is played once cuts the frame short at its end.
int32_t NextFrameLength(const std::vector<Generator>& generators, size_t usualLength) {
  size_t length = usualLength;
  for (const Generator& generator : generators) {
    if (IsStreaming(generator) && !generator.repeat) {
      length = std::min(length, generator.codes.size() - generator.position);
    }
  }
  return static_cast<int32_t>(length);
}

}  // namespace

void GeneratorPlan::Add(const OutputChannel& channel) {
  if (!channel.CheckAmong(CardInfo(channel.card).analogOutputs.count)) return;
  channel.SetScaling();

  const std::optional<WaveShape> shape = CheckedShape(channel.settings);
  std::optional<Waveform> signal = shape ? MakeSignal(channel.settings, *shape) : std::nullopt;
  if (!signal) return;

  const bool repeat = channel.settings.SnglSht != 1;
  MeasurementSettingsTable(channel.card).outputUse = true;
  if (DriverCardOf(channel.card).keepsOldGenerators ||
      !DaGroupAdd(channel.card,
                  {.channel = channel.number, .repeat = repeat, .valueCount = shape->count})) {
    // Left in the stream, its values would come out of the card's other outputs.
    channel.ReportNamed(DriverError::kChannelRefused);
    return;
  }
  CardPlan& plan = cards_[channel.card];
  plan.generators.push_back({.codes = std::move(*signal),
                             .fromFile = channel.settings.Funktion == GeneratorFunction::kFile,
                             .repeat = repeat});
  plan.periods.push_back(shape->periods);
  plan.mostValues = std::max(plan.mostValues, shape->count);
}

void GeneratorPlan::PrepareStreams() {
  for (int card = 0; card < kHostCardCount; ++card) {
    if (!cards_[card].generators.empty()) PrepareStream(card, cards_[card]);
  }
}

void GeneratorPlan::PrepareStream(int card, CardPlan& plan) {
  if (!DaSampleRateSet(card, OutputSettingsTable(card)[OutputKind::kAnalogFunction].Frequenz)) {
    ReportDriverError(DriverError::kSampleRate);
    return;
  }
  const int32_t channels = std::ssize(plan.generators);
  const double unit = static_cast<double>(channels) * LeastCommonMultiple(plan.periods);
  const double length = RoundToInt(plan.mostValues / unit) * unit;
  if (length < 1 || length * channels > INT32_MAX) {
    ReportDriverError(DriverError::kGeneratorMultiplier);
    return;
  }

  DriverCard& state = DriverCardOf(card);
  state.daData.valueCount = channels;
  state.daData.frameWords = static_cast<int32_t>(length);
  state.daData.buffer = NextFrame(plan.generators, state.daData.frameWords);
  for (Generator& generator : plan.generators) Advance(generator, state.daData.frameWords);
  state.generators = std::move(plan.generators);
}

void FeedGenerators(const OutputGroup& group, int card) {
  DriverCard& state = DriverCardOf(card);
  std::vector<Generator>& generators = state.generators;
  if (generators.empty() || DA_GetStatus(card).freeCount < state.daData.frameWords) return;

  if (std::ranges::any_of(generators, IsFinished)) HostEndPass(WithOwnContext(group));
  if (std::ranges::none_of(generators, IsStreaming)) return;

  const int32_t length = NextFrameLength(generators, state.daData.frameWords);
  const CardResult result =
      DA_PutData(card, NextFrame(generators, length), length, std::ssize(generators));
  // A frame that the card did not take is offered again at the next call.
  if (result != CardResult::kOk && result != CardResult::kAcquisitionNotStarted) return;
  for (Generator& generator : generators) Advance(generator, length);
  state.daData.frameWords = length;
}

}  // namespace kx9::driver
