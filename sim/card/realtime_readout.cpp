#include "sim/card/realtime_readout.h"

#include "common/bits.h"

namespace kx9::sim {
namespace {

// The words of a descriptor.
constexpr size_t kChannelWord = 0;
constexpr size_t kBufferSize = 2;

constexpr BitField kChannel{.shift = 0, .width = 16};
constexpr int kSsiBit = 23;

constexpr int kOverrunBit = 13;
constexpr int kHalfFullBit = 14;
constexpr int kActiveBit = 15;

constexpr Source::Kind kCounter = Source::Kind::kCounter;

}  // namespace

// An SSI encoder is read through its interface in the full width of a count.
void RealtimeReadout::Add(const Words& descriptor) {
  const Word channel = descriptor[kChannelWord];
  const Source counter{kCounter, kChannel.Of(channel)};
  const bool ssi = TestBit(channel, kSsiBit);
  counters_.push_back(
      {counter, ssi ? frontEnd_.WordsPerCount() : frontEnd_.WordsPerValue(counter)});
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
  return {status, ToWord(Waiting() * frontEnd_.WordsPerCount())};
}

// The host reads the words of a whole count for every counter, and the scans may leave some of
// them empty.
Words RealtimeReadout::FetchWords(int scans) {
  Words words;
  if (counters_.empty()) return words;
  const int64_t first = Fetch(scans);
  for (int scan = 0; scan < scans; ++scan) {
    for (const Counter& counter : counters_) {
      const int32_t count = frontEnd_.Sample(counter.source, InstantOf(first + scan));
      frontEnd_.AppendWords(counter.words, count, words);
    }
  }
  words.resize(counters_.size() * frontEnd_.WordsPerCount() * scans);
  return words;
}

}  // namespace kx9::sim
