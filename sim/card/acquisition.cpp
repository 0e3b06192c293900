#include "sim/card/acquisition.h"

#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

#include "common/bits.h"

namespace kx9::sim {
namespace {

// The words of a group's descriptor.
constexpr size_t kGainWord = 0;
constexpr size_t kChannelWord = 1;
constexpr size_t kBufferSize = 3;

constexpr BitField kChannel{.shift = 0, .width = 16};
constexpr BitField kDigitalKind{.shift = 20, .width = 2};
constexpr int kCounterBit = 22;

// By digital kind: bits, bytes and words of a 16-bit port.
constexpr int kChannelsPerPort[] = {0, 16, 2, 1};

constexpr int kOverrunBit = 21;
constexpr int kHalfFullBit = 22;
constexpr int kActiveBit = 23;

}  // namespace

int Acquisition::WordsPerScan() const {
  return std::accumulate(blockWords_.begin(), blockWords_.end(), 0);
}

// Every group is one word of the scan, so a card with 32-bit counters takes each counter's group
// twice, even for a counter that counts in one word. The two sends make one source.
void Acquisition::AddGroup(Form form, const Words& descriptor) {
  if (form != Form::kA && !model_.IsTervano()) {
    breaches_.Report("only TERVANO cards know groups of the second and third form");
  }
  const Source source = SourceOf(form, descriptor[kGainWord], descriptor[kChannelWord]);
  const Block block = BlockOf(form);
  if (const auto due = std::exchange(secondSendDue_, std::nullopt)) {
    if (source.kind != Source::Kind::kCounter || source.number != sources_.back().number) {
      breaches_.Report("the group of counter ", sources_.back().number, " was sent only once");
    }
    ++placed_[*due].words;
  } else {
    Deliver(source, block);
  }
  ++blockWords_[block];
  LimitCapacity(descriptor[kBufferSize]);
}

void Acquisition::Deliver(const Source& source, Block block) {
  sources_.push_back(source);
  const int before = std::accumulate(blockSources_.begin(), blockSources_.begin() + block + 1, 0);
  placed_.insert(placed_.begin() + before, {source});
  ++blockSources_[block];
  if (source.kind == Source::Kind::kCounter && frontEnd_.WordsPerCount() == 2) {
    secondSendDue_ = before;
  }
}

// A digital group delivers the whole port in which its channel lies.
Source Acquisition::SourceOf(Form form, Word gainWord, Word channelWord) const {
  const int channel = kChannel.Of(channelWord);
  if (TestBit(channelWord, kCounterBit)) return {Source::Kind::kCounter, channel};
  if (const int kind = kDigitalKind.Of(channelWord); kind != 0) {
    return {Source::Kind::kPort, model_.IsTervano() ? channel / kChannelsPerPort[kind] : 0};
  }
  const Converter converter = form == Form::kB ? Converter::kB : Converter::kA;
  return {Source::Kind::kAnalog, frontEnd_.InputOf(converter, channel), gainWord};
}

Acquisition::Block Acquisition::BlockOf(Form form) const {
  switch (form) {
    case Form::kA: return blockWords_[kB1] == 0 ? kA1 : kA2;
    case Form::kB: return blockWords_[kA2] == 0 ? kB1 : kB2;
    default: return kA1;
  }
}

void Acquisition::SetDivider(Word divider, Word prescalerBits) {
  const int halvings = std::popcount(static_cast<uint32_t>(prescalerBits));
  SetRate(std::ldexp(model_.ConverterClock() / (divider + 1.0), -halvings));
}

void Acquisition::Reset() {
  ScanBuffer::Reset();
  sources_.clear();
  placed_.clear();
  blockSources_ = {};
  blockWords_ = {};
  secondSendDue_ = std::nullopt;
}

Words Acquisition::Status() {
  NoteStatusQuery();
  const Word status =
      IsRunning() << kActiveBit | IsHalfFull() << kHalfFullBit | HasOverrun() << kOverrunBit;
  return {status, ToWord(Waiting())};
}

// A count of one word leaves the word of its group's second send empty.
Words Acquisition::FetchWords(int scans) {
  Words words;
  if (sources_.empty()) return words;
  const int64_t first = Fetch(scans);
  for (int scan = 0; scan < scans; ++scan) {
    for (const auto& [source, sent] : placed_) {
      const int32_t value = frontEnd_.Sample(source, InstantOf(first + scan));
      const int counted = frontEnd_.WordsPerValue(source);
      frontEnd_.AppendWords(counted, value, words);
      words.resize(words.size() + sent - counted);
    }
  }
  return words;
}

void Acquisition::FetchValues(std::span<int32_t> values) {
  const size_t perScan = sources_.size();
  const int64_t first = Fetch(values.size() / perScan);
  for (size_t i = 0; i < values.size(); ++i) {
    const Source& source = sources_[i % perScan];
    const int32_t value = frontEnd_.Sample(source, InstantOf(first + i / perScan));
    values[i] = frontEnd_.WordsPerValue(source) == 2 ? value : SignExtend24(value);
  }
}

}  // namespace kx9::sim
