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

// The card takes a converter's time for every group but a byte, a word or a counter.
bool IsConverted(InputSource source) {
  return source != InputSource::kDigitalByte && source != InputSource::kDigitalWord &&
         source != InputSource::kCounter;
}

// Sends the group and enters it in the tables. Answers the number of words that it adds to a scan,
// or 0 when the card did not accept it.
int32_t AddGroup(int card, DspCommand add, GroupDescriptor descriptor, DspWord gainWord,
                 int32_t exponent) {
  if (!IsCardOpen(card) || !descriptor.HasValidChannel()) return 0;
  TCardSettings& settings = CardSettings(card);
  FunctionState& state = Card(card).functions;
  MeasureGroupHead& head = state.groups.head;
  if (std::max(head.groupCount, settings.ValuesPerScan()) >= kMaxGroups) return 0;
  if (descriptor.ringBuffer) head.reportsOverrun = false;

  descriptor.blockSize = std::min(descriptor.blockSize, MaxADBufferSizeGet());
  const auto [channel, control, size, halfSize, function] = descriptor.ToWords();
  const auto words = Words(gainWord, channel, control, size, halfSize, function, exponent);
  // A 32-bit counter takes two groups on the card, one for each of its words.
  const bool twice = descriptor.source == InputSource::kCounter && settings.counters32Bit;
  if (twice && !SendConfirmed(card, add, words)) return 0;
  if (!SendConfirmed(card, add, words)) return 0;

  state.groups.entries[head.groupCount++] = {.channel = static_cast<uint16_t>(descriptor.channel),
                                             .sentTwice = twice};
  ++head.wordsPerScan;
  if (descriptor.blockSize > 0) head.bufferScans = std::min(head.bufferScans, descriptor.blockSize);
  ++(twice ? settings.twoWordGroups : settings.oneWordGroups);
  state.measure.ad.AddGroup();
  state.receiveBuffer.Reserve(settings.ValuesPerScan(), descriptor.blockSize);
  return twice ? 2 : 1;
}

int32_t AddConverterGroup(int card, DspCommand add, const GroupDescriptor& descriptor,
                          const GroupSampling& sampling) {
  const int32_t exponent = sampling.oversamplingExponent;
  const int32_t words =
      AddGroup(card, add, descriptor, GainWord(sampling.gain, sampling.bipolar), exponent);
  if (words > 0 && IsConverted(descriptor.source)) {
    Card(card).functions.groups.head.scanWordSum +=
        Bit(std::clamp(exponent, 0, kHighestCountedExponent));
  }
  return words;
}

}  // namespace

std::array<DspWord, 5> GroupDescriptor::ToWords() const {
  const DspWord control =
      WithBit(0, kRingBufferBit, ringBuffer) | WithBit(0, kOversampledBit, oversampled);
  return Words(static_cast<DspWord>(source) | channel, control, blockSize, HalfBlockSize(),
               firstFunction);
}

bool MeasureGroupAddA(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  const int32_t words = AddConverterGroup(card, command::kAddGroupA, descriptor, sampling);
  if (words == 0) return false;
  ScanLayout& layout = CardSettings(card).scanLayout;
  (layout.b1 != 0 ? layout.a2 : layout.a1) += words;
  return true;
}

bool MeasureGroupAddB(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  if (!IsConverted(descriptor.source)) return false;
  const int32_t words = AddConverterGroup(card, command::kAddGroupB, descriptor, sampling);
  if (words == 0) return false;
  ScanLayout& layout = CardSettings(card).scanLayout;
  (layout.a2 != 0 ? layout.b2 : layout.b1) += words;
  return true;
}

bool MeasureGroupAddC(int card, const GroupDescriptor& descriptor, const GroupSampling& sampling) {
  const int32_t words = AddGroup(card, command::kAddGroupC, descriptor,
                                 GainWord(sampling.gain, true), sampling.oversamplingExponent);
  if (words == 0) return false;
  CardSettings(card).scanLayout.a1 += words;
  return true;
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
