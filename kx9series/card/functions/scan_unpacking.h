// From the words of a block of scans, as the DSP delivers them, to the values that the host wants.
#pragma once

#include <cstdint>
#include <span>

#include "common/bits.h"
#include "kx9series/card/card_settings.h"

namespace kx9::driver {

// How one value of a scan travels.
enum class ValueForm : uint8_t {
  kOneWord,
  kTwoWords,
  kFirstOfTwo,          // The second word means nothing.
  kFirstOfTwoUnsigned,  // The same, and the first has no sign.
};

// The words that a scan of such values takes.
int32_t WordCount(std::span<const ValueForm> forms);

// In both, `words` and `values` must hold `scans` scans.

// A scan begins every `stride` words, which is at least the word count of its forms.
void UnpackValues(std::span<const DspWord> words, int32_t stride, std::span<const ValueForm> forms,
                  int32_t scans, std::span<int32_t> values);

// Puts the blocks of two converters back in the order in which their groups were added. A scan has
// `stride` words on both sides, which is at least the sum of its blocks.
void UnpackFourBlocks(std::span<const DspWord> words, int32_t stride, const ScanLayout& layout,
                      int32_t scans, std::span<int32_t> values);

}  // namespace kx9::driver
