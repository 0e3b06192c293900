// What unpacking a block of scans costs, against a plain loop over the same words.

#include <random>
#include <vector>

#include "bench/measure.h"
#include "kx9series/card/card_settings.h"
#include "kx9series/card/functions/scan_unpacking.h"

namespace kx9::bench {
namespace {

using driver::ScanValue;
using driver::ValueForm;

// Times UnpackValues on blocks of random words, and divides by the time a plain sign-extending
// loop takes over the same words. The CostOf overloads describe a scan as a list of ScanValue
// entries, from plain counts or from four converter blocks, and all end in CostAgainstPlainLoop.
// Twice the plain loop is the limit for each layout.
constexpr int32_t kScans = 4096;
constexpr int kBlocksPerRun = 20;
constexpr int kRuns = 200;

[[gnu::noinline]] void SignExtendAll(std::span<const DspWord> words, std::span<int32_t> values) {
  for (size_t word = 0; word < words.size(); ++word) values[word] = SignExtend24(words[word]);
}

// Random words, so that the order of a counter's two halves cannot be predicted.
template <typename Unpack>
double CostAgainstPlainLoop(int32_t wordsPerScan, Unpack unpack) {
  // The generator has its default seed, so every layout and every run of the program gets the same
  // sequence.
  std::mt19937 random;
  std::vector<DspWord> words(wordsPerScan * kScans);
  for (DspWord& word : words) word = SignExtend24(random());
  // One value per word is what the plain loop writes. Unpacking needs less room when two words
  // make one value.
  std::vector<int32_t> values(words.size());
  const auto seconds = [&](auto work) {
    const auto blocks = [&] {
      for (int block = 0; block < kBlocksPerRun; ++block) {
        work(words, values);
        KeepAlive(values.data());
      }
    };
    return BestSeconds(blocks, kRuns);
  };
  return seconds(unpack) / seconds(SignExtendAll);
}

// Values of one block, the last of them two-word counters.
void AppendBlock(std::vector<ScanValue>& layout, int32_t offset, int32_t words, int twoWordValues) {
  // The word count includes the two-word values: 40 words with 4 of them give one-word values at
  // offsets 0 to 31, then pairs at 32, 34, 36 and 38.
  for (int32_t word = 0; word < words - 2 * twoWordValues; ++word) layout.push_back({offset++});
  for (int value = 0; value < twoWordValues; ++value, offset += 2) {
    layout.push_back({offset, ValueForm::kTwoWords});
  }
}

double CostOf(std::span<const ScanValue> layout) {
  // The stride comes from the layout itself, so the random block is exactly as long as the scans
  // that are unpacked from it.
  const int32_t stride = driver::WordCount(layout);
  return CostAgainstPlainLoop(stride, [&](auto& words, auto& values) {
    driver::UnpackValues(words, stride, layout, kScans, values);
  });
}

double CostOf(int oneWordValues, int twoWordValues) {
  std::vector<ScanValue> layout;
  AppendBlock(layout, 0, oneWordValues + 2 * twoWordValues, twoWordValues);
  return CostOf(layout);
}

// Groups added to converters A, B, A and B in turn, so that the middle blocks change places.
double CostOf(const driver::ScanLayout& blocks, int twoWordValues = 0) {
  using driver::ScanBlock;
  std::vector<ScanValue> layout;
  // This is the order in which the values are wanted, whereas StartOf tells where each block lies
  // within a scan. Where the two differ, unpacking has to jump.
  for (const ScanBlock block : {ScanBlock::kA1, ScanBlock::kB1, ScanBlock::kA2, ScanBlock::kB2}) {
    AppendBlock(layout, blocks.StartOf(block), blocks[block],
                block == ScanBlock::kB2 ? twoWordValues : 0);
  }
  return CostOf(layout);
}

}  // namespace
}  // namespace kx9::bench

int main() {
  using kx9::bench::CostOf;
  kx9::bench::Report report("Unpacking 4,096 scans, in times of a loop that sign-extends them");
  report.AtMost("1 one-word value", CostOf(1, 0), 2);
  report.AtMost("16 one-word values", CostOf(16, 0), 2);
  report.AtMost("1 one-word and 1 two-word value", CostOf(1, 1), 2);
  report.AtMost("32 one-word and 4 two-word values", CostOf(32, 4), 2);
  report.AtMost("8 two-word values", CostOf(0, 8), 2);
  // The inner braces build a ScanLayout, which picks the overload for four blocks; two plain
  // numbers pick the one for counts.
  report.AtMost("four blocks of 1 word", CostOf({{1, 1, 1, 1}}), 2);
  report.AtMost("four blocks of 1, 7, 7 and 1 words", CostOf({{1, 7, 7, 1}}), 2);
  report.AtMost("four blocks of 16 words", CostOf({{16, 16, 16, 16}}), 2);
  // The two counters take 4 of the last block's 16 words, so the stride stays at 64 and only the
  // form of the values changes.
  report.AtMost("the same with 2 two-word values", CostOf({{16, 16, 16, 16}}, 2), 2);
  return report.ExitCode();
}
