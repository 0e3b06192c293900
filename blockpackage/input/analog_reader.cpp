#include "blockpackage/input/analog_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "blockpackage/host/data_block.h"
#include "blockpackage/host/host.h"
#include "blockpackage/input/online_designs.h"
#include "common/converter_codes.h"

namespace kx9::blocks {
namespace {

constexpr SignalDescription kSpectra{SignalForm::kFrequencies, SignalType::kSpectrum, 0.0, 1.0};

// Far more than a card can hold; it keeps a wild status from sizing the buffer.
constexpr int32_t kMostWaitingSpectra = 4096;

bool AnyInputHasFft(const InputSignalDefinition& record) {
  const int inputs =
      std::min<int>(CardState(record.card).info.analogInputs.count, kInputSignalChannels);
  for (int channel = 0; channel < inputs; ++channel) {
    if (record.fftOn[channel]) return true;
  }
  return false;
}

int32_t* Reserve(std::vector<int32_t>& buffer, size_t words) {
  if (buffer.size() < words) buffer.resize(words);
  return buffer.data();
}

}  // namespace

std::span<const int32_t> AnalogReader::ReadScans(int card, int32_t wanted, int32_t waiting) {
  if (std::exchange(CardState(card).discardsFirstScan, false)) {
    Fetch(card, 1);
    --waiting;
  }
  if (wanted < 1 || waiting < wanted) return {};
  return Fetch(card, wanted);
}

std::span<const int32_t> AnalogReader::Fetch(int card, int32_t scans) {
  const CardRunState& state = CardState(card);
  const size_t channels = state.scales.ChannelCount();
  int32_t* codes = Reserve(buffer_, scans * channels);

  int32_t delivered = scans;
  if (state.isBusMaster) {
    CardDll().AD_GetData_DMA(card, codes, scans);
  } else {
    CardDll().AD_GetData(card, codes, &delivered);
  }
  return {codes, std::clamp(delivered, 0, scans) * channels};
}

HGLOBAL AnalogReader::ReadSpectra(const InputSignalDefinition& record, double rate) {
  const int card = record.card;
  const int channels = CardState(card).fftChannelCount;
  const std::optional<int> points = FftPoints(record);
  if (channels == 0 || !points) return nullptr;

  std::array<int32_t, kInputSignalChannels> waiting{};
  bool allHaveOne = true;
  for (int position = 0; position < channels; ++position) {
    waiting[position] = std::min(CardDll().FFT_GetStatus(card, position), kMostWaitingSpectra);
    if (waiting[position] < 1) allHaveOne = false;
  }
  if (!allHaveOne || !AnyInputHasFft(record)) return nullptr;

  const int lines = *points / 2;
  LockedDataBlock block(RequestDataBlock(channels * lines));
  if (!block.Describe(kSpectra, channels * lines, channels)) return nullptr;
  block.Header()->dx = rate * 0.5 / lines;

  const std::span<float> values = block.Values();
  for (int position = 0; position < channels; ++position) {
    const auto spectrum = FetchSpectrum(card, position, waiting[position], lines);
    for (int line = 0; line < lines; ++line) {
      values[line * channels + position] =
          static_cast<float>(spectrum[line] / double{kFractionOne});
    }
  }
  return block.Handle();
}

// All waiting spectra are taken off the card, lest it fall behind; the oldest is the one used.
std::span<const int32_t> AnalogReader::FetchSpectrum(int card, int position, int32_t waiting,
                                                     int lines) {
  const std::span oldest(Reserve(buffer_, waiting * lines), lines);
  std::ranges::fill(oldest, 0);
  CardDll().FFT_GetData(card, position, oldest.data(), waiting);
  return oldest;
}

}  // namespace kx9::blocks
