/*
 * Has KX9DLL compute one buffer of samples for each output, interleaves the buffers and loads the
 * result into the card. The caller should first drop outputs that fail CanGenerate, since a single
 * missing waveform empties the whole mix.
 */
#include "blockpackage/output/generator.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "common/rounding.h"

namespace kx9::blocks {
namespace {

constexpr int32_t kCodeBits = 20;
constexpr int32_t kPulseWidth = 10;

// The buffers are allocated by KX9DLL, so they have to go back through its own function and not
// through delete or free.
struct LibraryFreer {
  void operator()(void* buffer) const { CardDll().FreePointer(buffer); }
};

using LibraryBuffer = std::unique_ptr<void, LibraryFreer>;

// The frequency is passed as a whole number, so a fraction is lost. Phase matters only for the
// sine, while pulse and noise ignore the offset.
void* Generate(const SignalGeneratorEntry& generator, int output) {
  const CardFunctions& dll = CardDll();
  const float amplitude = generator.amplitude;
  const float offset = generator.offset;
  const int32_t frequency = TruncateToInt(generator.frequency);
  const WaveformArguments buffer{kGeneratorFrames, output, kCodeBits};

  using enum SignalWaveform;
  switch (generator.waveform) {
    case kSine: return dll.Sinus(amplitude, offset, generator.phase, frequency, buffer);
    case kSquare: return dll.Rechteck(amplitude, offset, frequency, buffer);
    case kTriangle: return dll.Dreieck(amplitude, offset, frequency, buffer);
    case kSawtooth: return dll.Saegezahn(amplitude, offset, frequency, buffer);
    case kPulse: return dll.Impuls(amplitude, kPulseWidth, frequency, buffer);
    case kNoise: return dll.Rauschen(amplitude, buffer);
  }
  // Reached when the record holds a number outside the enumeration. Mix takes the null as a
  // failure.
  return nullptr;
}

// The outputs' waveforms, interleaved. Empty when there are none or KX9DLL could not make one.
LibraryBuffer Mix(const OutputSignalDefinition& record, std::span<const int> outputs,
                  int32_t& words) {
  // Owns the buffers while the raw pointers in `waveforms` are in use. They are freed only after
  // the mix has been made, and growth of the vector moves the owners but not the buffers.
  std::vector<LibraryBuffer> owned;
  std::vector<void*> waveforms;
  for (int output : outputs) {
    waveforms.push_back(owned.emplace_back(Generate(record.generators[output], output)).get());
  }
  if (waveforms.empty() || std::ranges::count(waveforms, nullptr) > 0) return nullptr;
  return LibraryBuffer(
      CardDll().Mix_Functions_DLL(std::ssize(waveforms), waveforms.data(), &words));
}

}  // namespace

bool CanGenerate(const SignalGeneratorEntry& generator) {
  return generator.waveform >= SignalWaveform::kSine &&
         generator.waveform <= SignalWaveform::kNoise;
}

void LoadGenerator(const OutputSignalDefinition& record, std::span<const int> outputs) {
  const int card = record.card;
  const int channels = std::ssize(outputs);
  // Two outputs give 4096 words. Mix passes this variable on by address, so KX9DLL can replace the
  // count.
  int32_t words = channels * kGeneratorFrames;
  if (const LibraryBuffer mix = Mix(record, outputs, words)) {
    int32_t status = 0;
    CardDll().DA_PutData(card, mix.get(), kGeneratorFrames, channels, &words, &status);
  }
  // The rate is set even when no waveform could be loaded.
  CardDll().DA_SetFreq(card, kGeneratorFrames, CardState(card).isClassicModel);
}

}  // namespace kx9::blocks
