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

int32_t WordCount(ValueForm form) { return form == ValueForm::kOneWord ? 1 : 2; }

}  // namespace

int32_t WordCount(std::span<const ValueForm> forms) {
  int32_t count = 0;
  for (const ValueForm form : forms) count += WordCount(form);
  return count;
}

void UnpackValues(std::span<const DspWord> words, int32_t stride, std::span<const ValueForm> forms,
                  int32_t scans, std::span<int32_t> values) {
  const int32_t valuesPerScan = std::ssize(forms);
  if (stride == valuesPerScan) {
    std::copy_n(words.begin(), stride * scans, values.begin());
    return;
  }
  ForEachStrip({words.data(), stride, values.data(), valuesPerScan, scans}, [&](Column column) {
    for (const ValueForm form : forms) {
      UnpackColumn(column, form);
      column = column.Moved(WordCount(form), 1);
    }
  });
}

void UnpackFourBlocks(std::span<const DspWord> words, int32_t stride, const ScanLayout& layout,
                      int32_t scans, std::span<int32_t> values) {
  ForEachStrip({words.data(), stride, values.data(), stride, scans}, [&](Column first) {
    const auto move = [&](int32_t from, int32_t to, int32_t count) {
      for (int32_t word = 0; word < count; ++word) {
        UnpackColumn(first.Moved(from + word, to + word), ValueForm::kOneWord);
      }
    };
    std::copy_n(first.words, stride * first.scans, first.values);
    move(layout.a1 + layout.a2, layout.a1, layout.b1);
    move(layout.a1, layout.a1 + layout.b1, layout.a2);
  });
}

}  // namespace kx9::driver
