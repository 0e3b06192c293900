// From the words of a block of scans, as the DSP delivers them, to the values that the host wants.
#pragma once

#include <cstdint>
#include <span>

#include "common/bits.h"

namespace kx9::driver {

// How one value of a scan travels.
enum class ValueForm : uint8_t {
  kOneWord,
  kTwoWords,
  kFirstOfTwo,          // The second word means nothing.
  kFirstOfTwoUnsigned,  // The same, and the first has no sign.
};

// Where a value lies in a scan, and how it travels.
struct ScanValue {
  int32_t offset = 0;  // In words from the start of the scan.
  ValueForm form = ValueForm::kOneWord;
};

int32_t WordCount(ValueForm form);

// The words that a scan of such values takes.
int32_t WordCount(std::span<const ScanValue> layout);

// Every value lies within a scan of `stride` words.
bool FitsScan(std::span<const ScanValue> layout, int32_t stride);

// Hands the values of `scans` scans over in the order of `layout`, wherever each lies in its scan.
// `words` and `values` must hold the scans, and a scan begins every `stride` words, within which
// the layout fits.
void UnpackValues(std::span<const DspWord> words, int32_t stride, std::span<const ScanValue> layout,
                  int32_t scans, std::span<int32_t> values);

}  // namespace kx9::driver
