/*
 * Runs the realtime readout, which samples a list of sources at a common rate. Adding a source
 * records its counter and kind in the order the card accepted it, and reading depends on that
 * order to assign words to channels. Clearing drops the list together with the measurement's group
 * table, so both have to be built again afterwards.
 */
#include "kx9series/card/functions/realtime_readout.h"

#include "common/rounding.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/scan_unpacking.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

ValueForm FormOfSource(int card, int32_t position) {
  const FunctionState& state = Card(card).functions;
  const RealtimeSource& source = state.realtimeSources[position];
  // An SSI source takes two words in 32-bit mode whatever its counter entry says, because its
  // channel may not name that counter.
  const bool twoWords =
      CardSettings(card).counters32Bit && (source.ssi || state.CounterHasTwoWords(source.counter));
  return twoWords ? ValueForm::kTwoWords : ValueForm::kOneWord;
}

}  // namespace

bool RealtimeRateSet(int card, int32_t rate) {
  if (!IsCardOpen(card) || rate <= 0) return false;
  const double clock = CardSettings(card).converterClock;
  // The divider is one less than the clock ticks per sample: 1 MHz at a rate of 1,000 gives 999.
  const int32_t divider = RoundToInt(clock / rate - 1);
  return IsDividerWord(divider) && SendConfirmed(card, command::kRealtimeRate, Words(divider));
}

bool RealtimeFunctionAdd(int card, const GroupDescriptor& descriptor) {
  if (!IsCardOpen(card) || !descriptor.HasValidChannel()) return false;
  int32_t& count = CardSettings(card).realtimeFunctionCount;
  const auto words = descriptor.ToWords();
  // Only the first four descriptor words are sent; the online function is left out. The count
  // rises only after the card confirms, so a refused source takes no position in the table.
  if (count >= kMaxGroups ||
      !SendConfirmed(card, command::kAddRealtimeFunction, std::span(words).first<4>())) {
    return false;
  }
  FunctionState& state = Card(card).functions;
  state.realtimeSources[count++] = {.counter = static_cast<uint16_t>(descriptor.channel),
                                    .ssi = descriptor.source == InputSource::kSsiCounter};
  state.receiveBuffer.Reserve(count, descriptor.blockSize);
  return true;
}

bool RealtimeFunctionsClear(int card) {
  if (!IsCardOpen(card)) return false;
  const bool confirmed = SendConfirmed(card, command::kClearRealtimeFunctions);
  CardSettings(card).realtimeFunctionCount = 0;
  // Mode and activity go back to their defaults, but the word width is kept, since later readouts
  // still need it to find their values. All this happens even if the card did not confirm.
  for (CounterEntry& entry : Card(card).functions.counters) entry = {.twoWords = entry.twoWords};
  ForgetScanLayout(card);
  return confirmed;
}

bool RealtimeStart(int card) { return SendConfirmed(card, command::kRealtimeStart); }

bool RealtimeStop(int card) { return SendConfirmed(card, command::kRealtimeStop); }

std::optional<int32_t> RealtimeValuesGet(int card, std::span<int32_t> values, int32_t scans) {
  if (!IsCardOpen(card)) return std::nullopt;
  const TCardSettings& settings = CardSettings(card);
  const int32_t sourceCount = settings.realtimeFunctionCount;
  if (!HoldsRows(values, sourceCount, scans)) return std::nullopt;
  const auto words = Card(card).functions.receiveBuffer.RoomFor(sourceCount, scans);
  if (words.empty()) return std::nullopt;

  std::array<ScanValue, kMaxGroups> layoutRoom;
  const auto layout = std::span(layoutRoom).first(sourceCount);
  int32_t stride = 0;
  for (int32_t source = 0; source < sourceCount; ++source) {
    // Sources lie back to back, so each starts where the previous ended: forms of one, two and one
    // word get offsets 0, 1 and 3, and a stride of 4.
    layout[source] = {.offset = stride, .form = FormOfSource(card, source)};
    stride += WordCount(layout[source].form);
  }

  // With 32-bit counters the card's count stands for pairs of words. For three sources with a
  // stride of 4, a count of 2 passes, 1 covers too few words and 4 exceeds the sources.
  const int32_t wordsPerCount = settings.counters32Bit ? 2 : 1;
  const auto [status, count] = ExecuteCommandCounted(*AdapterOf(card), command::kRealtimeData,
                                                     Words(scans), words, wordsPerCount * scans);
  // With other sources on the card than we know of, no value is sure of its channel.
  const bool matches = count * wordsPerCount >= stride && count <= sourceCount;
  if (status != Status::kOk || !matches) return std::nullopt;
  UnpackValues(words, stride, layout, scans, values);
  return sourceCount;
}

}  // namespace kx9::driver
