#include "kx9series/card/functions/scan_unpacking.h"

#include <algorithm>

#include "kx9series/card/functions/wire_words.h"

namespace kx9::driver {
namespace {

// One channel of a block of scans. Going channel by channel keeps every decision out of the loops,
// which are short in the other direction.
struct Column {
  const DspWord* words;
  int32_t wordStride;
  int32_t* values;
  int32_t valueStride;
  int32_t scans;

  Column Moved(int32_t byWords, int32_t byValues) const {
    return {words + byWords, wordStride, values + byValues, valueStride, scans};
  }

  template <typename Decode>
  void Unpack(Decode decode) const {
#pragma GCC unroll 4
    for (int32_t scan = 0; scan < scans; ++scan) {
      values[scan * valueStride] = decode(words + scan * wordStride);
    }
  }
};

// Cuts the block into strips of scans that stay in the processor's cache from channel to channel.
template <typename Unpack>
void ForEachStrip(const Column& block, Unpack unpack) {
  constexpr int32_t kStripWords = 2048;
  constexpr int32_t kFewestScans = 8;
  const int32_t stripScans = std::max(kStripWords / block.wordStride, kFewestScans);
  for (int32_t scan = 0; scan < block.scans; scan += stripScans) {
    Column strip = block.Moved(scan * block.wordStride, scan * block.valueStride);
    strip.scans = std::min(stripScans, block.scans - scan);
    unpack(strip);
  }
}

void UnpackColumn(Column column, ValueForm form) {
  switch (form) {
    case ValueForm::kTwoWords:
      return column.Unpack([](const DspWord* word) { return JoinCounterWords(word[0], word[1]); });
    case ValueForm::kFirstOfTwoUnsigned:
      return column.Unpack([](const DspWord* word) { return *word & kDspWordMask; });
    case ValueForm::kOneWord:
    case ValueForm::kFirstOfTwo: return column.Unpack([](const DspWord* word) { return *word; });
  }
}

// The values lie one after the other, a word each, so that unpacking them is a copy.
bool UnpacksAsCopy(std::span<const ScanValue> layout, int32_t stride) {
  if (stride != std::ssize(layout)) return false;
  for (int32_t value = 0; value < stride; ++value) {
    if (layout[value].offset != value || layout[value].form != ValueForm::kOneWord) return false;
  }
  return true;
}

}  // namespace

int32_t WordCount(ValueForm form) { return form == ValueForm::kOneWord ? 1 : 2; }

int32_t WordCount(std::span<const ScanValue> layout) {
  int32_t count = 0;
  for (const ScanValue& value : layout) count += WordCount(value.form);
  return count;
}

bool FitsScan(std::span<const ScanValue> layout, int32_t stride) {
  return std::ranges::all_of(layout, [&](const ScanValue& value) {
    return value.offset >= 0 && value.offset <= stride - WordCount(value.form);
  });
}

void UnpackValues(std::span<const DspWord> words, int32_t stride, std::span<const ScanValue> layout,
                  int32_t scans, std::span<int32_t> values) {
  if (UnpacksAsCopy(layout, stride)) {
    std::copy_n(words.begin(), stride * scans, values.begin());
    return;
  }
  const int32_t valuesPerScan = std::ssize(layout);
  ForEachStrip({words.data(), stride, values.data(), valuesPerScan, scans}, [&](Column strip) {
    for (int32_t value = 0; value < valuesPerScan; ++value) {
      UnpackColumn(strip.Moved(layout[value].offset, value), layout[value].form);
    }
  });
}

}  // namespace kx9::driver
