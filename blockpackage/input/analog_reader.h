// Fetches scans and spectra from a card.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "common/block_records/input_signal.h"

namespace kx9::blocks {

// Keeps its buffer from step to step, so a run that is under way allocates nothing.
class AnalogReader {
 public:
  // The codes of at most `wanted` scans, valid until the next call. None while fewer are waiting.
  std::span<const int32_t> ReadScans(int card, int32_t wanted, int32_t waiting);

  // A data block with one spectrum of every FFT channel; null until each has one.
  HGLOBAL ReadSpectra(const InputSignalDefinition& record, double rate);

 private:
  std::span<const int32_t> Fetch(int card, int32_t scans);
  std::span<const int32_t> FetchSpectrum(int card, int position, int32_t waiting, int lines);

  std::vector<int32_t> buffer_;
};

}  // namespace kx9::blocks
