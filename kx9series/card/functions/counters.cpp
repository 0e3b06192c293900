/*
 * Sends each counter's set-up to the code for its family of cards and notes the outcome in the
 * card table, reads counter values, and drives the SSI interface. `CounterModeSet` picks the
 * family from the card's settings and the counter's number, and turns that number into a bit
 * within a bank. The values come through a command, while the time stamp and SSI settings are DSP
 * parameters.
 */
#include "kx9series/card/functions/counters.h"

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/counter_registers.h"
#include "kx9series/card/functions/wire_words.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// The Tervano models have five counters of their own; the second bank is on an extension.
constexpr int32_t kTervanoOwnCounters = 5;
// Bits 4 to 7 are left out of the comparison, so 0x5804 and 0x5814 both count as the wide
// extension.
constexpr int32_t kExtensionKindMask = 0xFF0F;
constexpr int32_t kWideCounterExtension = 0x5804;

constexpr int32_t kHighestSsiDivider = 23;
constexpr int kSsiCards = 4;

// Bits of the SSI control parameter.
constexpr int kSsiSelectBit = 9;
constexpr int kSsiLatchBit = 10;
constexpr BitField kSsiMode{.shift = 11, .width = 2};
constexpr int kSsiModeOnBit = 13;
constexpr int kSsiEdgeBit = 14;
constexpr int kSsiEdgeOnBit = 15;
// Bits 9 to 15, 0xFE00. The latch bit is among them, so an old latch is never carried into a new
// word.
constexpr DspWord kSsiBits = BitField{.shift = kSsiSelectBit, .width = 7}.Mask();

// The range check also guards the card table's array, which is indexed by `counter`.
bool IsCounter(int card, int32_t counter) {
  return IsCardOpen(card) && counter >= 0 && counter < kCounterCount;
}

}  // namespace

CardResult CounterModeSet(int card, int32_t counter, const CounterSetup& setup) {
  if (!IsCounter(card, counter)) return CardResult::kFailure;
  const TCardSettings& settings = CardSettings(card);
  bool twoWords = settings.counters32Bit;
  CardResult result;
  if (settings.IsTervanoModel() && counter >= kTervanoOwnCounters) {
    twoWords = (settings.digitalExtension & kExtensionKindMask) == kWideCounterExtension;
    // Counter 7 of a Tervano model is bit 2 of the second bank. Its width depends on the
    // extension, not on the card's own counters.
    result = OkOrFailure(SecondBankModeSet(card, counter - kTervanoOwnCounters, setup));
  } else if (settings.IsTervanoModel() || settings.Traits().counterCard) {
    result = OkOrFailure(FirstBankModeSet(card, counter, setup));
  } else {
    result = OlderModelModeSet(card, counter, setup);
  }
  // Noted after a failure too, with the mode that was asked for and `active` false, so an earlier
  // set-up does not seem to be still in force.
  Card(card).functions.counters[counter] = {
      .mode = setup.mode, .active = result == CardResult::kOk, .twoWords = twoWords};
  return result;
}

std::optional<int32_t> CounterValueGet(int card, int32_t counter) {
  if (!IsCounter(card, counter)) return std::nullopt;
  if (!CardSettings(card).counters32Bit) {
    return SendForAnswer(card, command::kCounterValue, Words(counter));
  }
  // Both halves come from one command, so they are not read by two separate requests between which
  // the counter could move on.
  const auto words = SendForTwoAnswers(card, command::kCounterValue, Words(counter));
  if (!words) return std::nullopt;
  return JoinCounterWords((*words)[0], (*words)[1]);
}

bool TimeStampDirectionSet(int card, int32_t timeStamp, bool bidirectional) {
  return IsCounter(card, timeStamp) &&
         DspParamChangeBit(card, parameter::kTimeStampDirections, timeStamp, bidirectional);
}

CardResult CounterClockDividerSet(int card, int32_t divider) {
  if (!IsCardOpen(card)) return CardResult::kFailure;
  if (divider < 1 || divider > kHighestSsiDivider) return CardResult::kRejected;
  return OkOrFailure(DspParamWrite(card, parameter::kSsiClockDivider, divider));
}

CardResult CounterControlSet(int card, const CounterControl& control) {
  if (card >= kSsiCards) return CardResult::kFailure;
  const auto value = DspParamRead(card, parameter::kSsiControl);
  if (!value) return CardResult::kFailure;

  // The two sources use different bits and exclude each other. With `select` and edge 1 the bits
  // are 0x200 + 0x8000 + 0x4000 = 0xC200; without it, mode 2 gives 0x1000 + 0x2000 = 0x3000.
  const DspWord bits = control.select ? WithBit(Bit(kSsiSelectBit) | Bit(kSsiEdgeOnBit),
                                                kSsiEdgeBit, TestBit(control.edge, 0))
                                      : kSsiMode.With(Bit(kSsiModeOnBit), control.mode);
  // This word has the latch bit at 0, so writing it last ends the pulse. Without `latch` it is the
  // only write.
  const DspWord word = (*value & kDspWordMask & ~kSsiBits) | bits;
  // The interface takes the new settings over on a pulse.
  return OkOrFailure(
      (!control.latch || DspParamWrite(card, parameter::kSsiControl, word | Bit(kSsiLatchBit))) &&
      DspParamWrite(card, parameter::kSsiControl, word));
}

}  // namespace kx9::driver
