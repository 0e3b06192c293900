/*
 * Asks a card for its progress and fetches scans, either word by word through the command
 * interface or as finished values by DMA. The word path rebuilds from the group table where each
 * group's words lie, receives into the card's own buffer, compares lengths and only then unpacks
 * into the caller's array. The DMA path needs no layout, because it delivers one value per group.
 * Both depend on the counts kept while groups were added, so those must still describe what the
 * card is running.
 */
#include "kx9series/card/functions/readout.h"

#include "common/device/device_settings.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/scan_unpacking.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// Where a status word keeps its flags.
struct StatusBits {
  int active;
  int blockReady;
  int overrun;
};
// The realtime status has the same three flags eight bits lower.
constexpr StatusBits kAcquisitionBits{.active = 23, .blockReady = 22, .overrun = 21};
constexpr StatusBits kRealtimeBits{.active = 15, .blockReady = 14, .overrun = 13};
constexpr int kAcquisitionInvalidBit = 20;

// Up to this firmware the Tervano interface fills only the first word of a 32-bit counter.
constexpr int32_t kLastOneWordCounterFirmware = 0x90000;

std::optional<MeasureStatusRecord> QueryStatus(int card, DspCommand query, StatusBits bits) {
  const auto answer = SendForTwoAnswers(card, query);
  if (!answer) return std::nullopt;
  const auto [word, available] = *answer;
  // A count below zero cannot be a number of waiting scans, so the whole answer is discarded.
  if (available < 0) return std::nullopt;
  return MeasureStatusRecord{.valid = true,
                             .available = available,
                             .blockReady = TestBit(word, bits.blockReady),
                             .active = TestBit(word, bits.active),
                             .overrun = TestBit(word, bits.overrun),
                             .statusWord = word};
}

std::optional<MeasureStatusRecord> AdStatusRead(int card) {
  auto status = QueryStatus(card, command::kAcquisitionStatus, kAcquisitionBits);
  // One group with a ring buffer is enough to suppress the flag for the entire acquisition, since
  // the card then overwrites its buffer as a matter of course.
  if (status && !Card(card).functions.groups.head.reportsOverrun) status->overrun = false;
  return status;
}

ValueForm FormOfGroup(int card, const GroupEntry& entry) {
  if (!entry.sentTwice) return ValueForm::kOneWord;
  // The group still occupies two words in the scan although its counter is not in two-word mode.
  // The form takes the value from the first and keeps the second counted, so later groups keep
  // their offsets.
  if (!Card(card).functions.CounterHasTwoWords(entry.channel)) return ValueForm::kFirstOfTwo;
  const TCardSettings& settings = CardSettings(card);
  return settings.IsTervanoInterface() && settings.firmwareRevision <= kLastOneWordCounterFirmware
             ? ValueForm::kFirstOfTwoUnsigned
             : ValueForm::kTwoWords;
}

// Where the DSP puts each group's words in a scan that it sends word by word: block by block.
std::span<const ScanValue> WordLayout(int card, std::span<ScanValue> room) {
  const ScanLayout& blocks = CardSettings(card).scanLayout;
  const auto& entries = Card(card).functions.groups.entries;
  for (size_t group = 0; group < room.size(); ++group) {
    const GroupEntry& entry = entries[group];
    // `place` counts only within the block, so the block's start is added: place 2 in a block
    // starting at word 4 is word 6. Entries stay in the order the groups were added, which is
    // therefore the order of the unpacked values, even where the card sends blocks differently.
    room[group] = {.offset = blocks.StartOf(entry.block) + entry.place,
                   .form = FormOfGroup(card, entry)};
  }
  return room;
}

}  // namespace

std::optional<MeasureStatusRecord> MeasureStatusGet(int card, StatusSelector selector) {
  if (!IsCardOpen(card)) return std::nullopt;
  std::optional<MeasureStatusRecord> status;
  switch (selector) {
    case StatusSelector::kAcquisition:
      status = AdStatusRead(card);
      // The card's bit means invalid, so it is inverted here. It replaces the `valid` that
      // `QueryStatus` sets for any usable answer.
      if (status) status->valid = !TestBit(status->statusWord, kAcquisitionInvalidBit);
      break;
    case StatusSelector::kRealtime:
      status = QueryStatus(card, command::kRealtimeStatus, kRealtimeBits);
      // The DSP counts words.
      if (status && CardSettings(card).counters32Bit) status->available /= 2;
      break;
    case StatusSelector::kAdapterLock:
      // This is asked of the adapter without a DSP command, and the other fields, `valid` among
      // them, keep their defaults.
      status = MeasureStatusRecord{.adapterLocked = AdapterOf(card)->IsAdapterLocked()};
      break;
  }
  return status;
}

MeasureStatusRecord AdStatusGet(int card) {
  return AdStatusRead(card).value_or(MeasureStatusRecord{});
}

std::optional<int32_t> AdDataRead(int card, std::span<int32_t> values, int32_t scans) {
  if (!IsCardOpen(card)) return std::nullopt;
  const int32_t groupCount = CardSettings(card).ValuesPerScan();
  if (!HoldsRows(values, groupCount, scans)) return std::nullopt;
  const auto words = Card(card).functions.receiveBuffer.RoomFor(groupCount, scans);
  if (words.empty()) return std::nullopt;

  // Sized for the largest group table; only the first `groupCount` places are filled and used.
  std::array<ScanValue, kMaxGroups> layoutRoom;
  const auto layout = WordLayout(card, std::span(layoutRoom).first(groupCount));
  // The card reports its own words per scan as `stride`. A card with 5 one-word groups and one
  // sent twice should report 7.
  const auto [status, stride] =
      ExecuteCommandCounted(*AdapterOf(card), command::kAcquisitionData, Words(scans), words);
  // With other groups on the card than we know of, no value is sure of its channel.
  if (status != Status::kOk || stride != WordCount(layout) || !FitsScan(layout, stride)) {
    return std::nullopt;
  }
  UnpackValues(words, stride, layout, scans, values);
  return groupCount;
}

std::optional<int32_t> DmaDataRead(int card, std::span<int32_t> values, int32_t scans) {
  if (!IsCardOpen(card)) return std::nullopt;
  const int32_t wordsPerScan = Card(card).functions.groups.head.wordsPerScan;
  if (!HoldsRows(values, wordsPerScan, scans)) return std::nullopt;
  // Each group counts once here, even a 32-bit counter: 8 groups and 100 scans make 800 values or
  // 3,200 bytes. A shorter read counts as a failure.
  const auto bytes = std::as_writable_bytes(values.first(wordsPerScan * scans));
  if (AdapterOf(card)->ReadData(bytes) != bytes.size()) return std::nullopt;
  return wordsPerScan;
}

bool DmaAvailable(int card) {
  // The setting is checked first, so the driver is not asked for its resources when DMA is
  // disallowed.
  if (!IsCardOpen(card) || !IsDmaEnabled()) return false;
  const auto resources = AdapterOf(card)->ReadResources();
  return resources && resources->IsDmaCapable();
}

std::optional<int32_t> AdSingleRead(int card, const SingleConversion& conversion) {
  const int32_t gain = conversion.gain >= 0 && conversion.gain <= 3 ? conversion.gain : 0;
  // No group table is involved: channel, gain and configuration travel with the command, and its
  // answer is the converted value.
  return SendForAnswer(
      card, command::kSingleConversion,
      Words(conversion.channel, GainWord(gain, conversion.bipolar), conversion.configuration));
}

}  // namespace kx9::driver
