#include "kx9series/card/functions/measure_groups.h"

#include <algorithm>

#include "common/win32/registry.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// Bits of a descriptor's control word.
constexpr int kOversampledBit = 19;
constexpr int kRingBufferBit = 21;

constexpr int32_t kDefaultMaxBufferSize = 32768;

// With this much oversampling in every group, the conversions of a scan still fit 32 bits.
constexpr int32_t kHighestCountedExponent = 20;

// The three ways of adding a group. A group goes into the later block once the other converter has
// the block that comes between.
struct GroupRoute {
  DspCommand command;
  ScanBlock first;
  ScanBlock later;
  ScanBlock between;
};
constexpr GroupRoute kConverterA{command::kAddGroupA, ScanBlock::kA1, ScanBlock::kA2,
                                 ScanBlock::kB1};
constexpr GroupRoute kConverterB{command::kAddGroupB, ScanBlock::kB1, ScanBlock::kB2,
                                 ScanBlock::kA2};
constexpr GroupRoute kNoConverter{command::kAddGroupC, ScanBlock::kA1, ScanBlock::kA1,
                                  ScanBlock::kA1};

ScanBlock BlockOf(const GroupRoute& route, const ScanLayout& layout) {
  return layout[route.between] != 0 ? route.later : route.first;
}

// The card takes a converter's time for every group but a byte, a word or a counter.
bool IsConverted(InputSource source) {
  return source != InputSource::kDigitalByte && source != InputSource::kDigitalWord &&
         source != InputSource::kCounter;
}

// Notes where the group's words lie in a scan, and what it adds to the card's counts.
void EnterGroup(int card, ScanBlock block, const GroupDescriptor& descriptor, bool twice) {
  TCardSettings& settings = CardSettings(card);
  FunctionState& state = Card(card).functions;
  MeasureGroupHead& head = state.groups.head;
  int32_t& blockWords = settings.scanLayout[block];
  state.groups.entries[head.groupCount++] = {.channel = static_cast<uint16_t>(descriptor.channel),
                                             .sentTwice = twice,
                                             .block = block,
                                             .place = static_cast<uint16_t>(blockWords)};
  blockWords += twice ? 2 : 1;
  ++head.wordsPerScan;
  if (descriptor.blockSize > 0) head.bufferScans = std::min(head.bufferScans, descriptor.blockSize);
  ++(twice ? settings.twoWordGroups : settings.oneWordGroups);
  state.measure.ad.AddGroup();
  state.receiveBuffer.Reserve(settings.ValuesPerScan(), descriptor.blockSize);
}

// Sends the group and enters it in the tables, when the card accepts it.
bool AddGroup(int card, const GroupRoute& route, GroupDescriptor descriptor, DspWord gainWord,
              int32_t exponent) {
  if (!IsCardOpen(card) || !descriptor.HasValidChannel()) return false;
  const TCardSettings& settings = CardSettings(card);
  MeasureGroupHead& head = Card(card).functions.groups.head;
  if (std::max(head.groupCount, settings.ValuesPerScan()) >= kMaxGroups) return false;
  if (descriptor.ringBuffer) head.reportsOverrun = false;

  descriptor.blockSize = std::min(descriptor.blockSize, MaxADBufferSizeGet());
  const auto [channel, control, size, halfSize, function] = descriptor.ToWords();
  const auto words = Words(gainWord, channel, control, size, halfSize, function, exponent);
  // A 32-bit counter takes two groups on the card, one for each of its words.
  const bool twice = descriptor.source == InputSource::kCounter && settings.counters32Bit;
  if (twice && !SendConfirmed(card, route.command, words)) return false;
  if (!SendConfirmed(card, route.command, words)) return false;
  EnterGroup(card, BlockOf(route, settings.scanLayout), descriptor, twice);
  return true;
}

bool AddConverterGroup(int card, const GroupRoute& route, const GroupDescriptor& descriptor,
                       const GroupSampling& sampling) {
  const int32_t exponent = sampling.oversamplingExponent;
  if (!AddGroup(card, route, descriptor, GainWord(sampling.gain, sampling.bipolar), exponent)) {
    return false;
  }
  if (IsConverted(descriptor.source)) {
    Card(card).functions.groups.head.scanWordSum +=
        Bit(std::clamp(exponent, 0, kHighestCountedExponent));
  }
  return true;
}

}  // namespace

std::array<DspWord, 5> GroupDescriptor::ToWords() const {
  const DspWord control =
      WithBit(0, kRingBufferBit, ringBuffer) | WithBit(0, kOversampledBit, oversampled);
  return Words(static_cast<DspWord>(source) | channel, control, blockSize, HalfBlockSize(),
               firstFunction);
}

bool MeasureGroupAddA(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  return AddConverterGroup(card, kConverterA, descriptor, sampling);
}

bool MeasureGroupAddB(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  return IsConverted(descriptor.source) &&
         AddConverterGroup(card, kConverterB, descriptor, sampling);
}

bool MeasureGroupAddC(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  return AddGroup(card, kNoConverter, descriptor, GainWord(sampling.gain, true),
                  sampling.oversamplingExponent);
}

int32_t BufferScans(int card) { return Card(card).functions.groups.head.bufferScans; }

std::optional<int32_t> GetWordsPerScan(int card) {
  return SendForAnswer(card, command::kWordsPerScan);
}

int32_t MaxADBufferSizeGet() {
  const int32_t size = RegistryKey().Integer("MaxADBufferSize").value_or(kDefaultMaxBufferSize);
  return size < 0 ? 1 : size;
}

}  // namespace kx9::driver
