#include "sim/card/realtime_readout.h"

#include "common/bits.h"

namespace kx9::sim {
namespace {

// The words of a descriptor.
constexpr size_t kChannelWord = 0;
constexpr size_t kBufferSize = 2;

constexpr BitField kChannel{.shift = 0, .width = 16};

constexpr int kOverrunBit = 13;
constexpr int kHalfFullBit = 14;
constexpr int kActiveBit = 15;

constexpr Source::Kind kCounter = Source::Kind::kCounter;

}  // namespace

void RealtimeReadout::Add(const Words& descriptor) {
  counters_.push_back(kChannel.Of(descriptor[kChannelWord]));
  LimitCapacity(descriptor[kBufferSize]);
}

void RealtimeReadout::Reset() {
  ScanBuffer::Reset();
  counters_.clear();
}

// The count is that of one counter's words.
Words RealtimeReadout::Status() {
  NoteStatusQuery();
  const Word status =
      IsRunning() << kActiveBit | IsHalfFull() << kHalfFullBit | HasOverrun() << kOverrunBit;
  return {status, ToWord(Waiting() * frontEnd_.WordsPerValue(kCounter))};
}

Words RealtimeReadout::FetchWords(int scans) {
  Words words;
  if (counters_.empty()) return words;
  const int64_t first = Fetch(scans);
  for (int scan = 0; scan < scans; ++scan) {
    for (const int counter : counters_) {
      const int32_t count = frontEnd_.Sample({kCounter, counter}, InstantOf(first + scan));
      frontEnd_.AppendWords(kCounter, count, words);
    }
  }
  return words;
}

}  // namespace kx9::sim
