/*
 * Switches a card's modes by two routes: some functions change bits of a DSP parameter and keep
 * the rest of its word, others send a command and report whether it was confirmed. Where the
 * Tervano and Fenn interfaces hold a switch at different bits, the function checks that the card
 * is open before it looks up the model; the plain parameter changes leave that check to the
 * `DspParam` functions. Nothing is remembered here, so the parameter on the card is the only
 * record of a mode.
 */
#include "kx9series/card/functions/card_modes.h"

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/dsp_parameters.h"
#include "kx9series/card/functions/sample_clock.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {
namespace {

// Bits of the mode parameter.
constexpr int kHardwareAdBit = 3;
constexpr int kPeriodClockBit = 14;

namespace tervano {
constexpr int kDifferentialBit = 0;
constexpr int kDa16Bit = 5;
constexpr int kDualConverterBit = 15;
constexpr int kAd16Bit = 16;
}  // namespace tervano

namespace fenn {
constexpr int kRisingEdgeBit = 4;
constexpr int kDifferentialBit = 19;
constexpr int kAd16Bit = 22;
constexpr int kDa16Bit = 23;
}  // namespace fenn

// Bits of other parameters.
constexpr int kTervanoFallingEdgeBit = 13;
constexpr DspWord kFennSmsBits = Bit(4) | Bit(5);

// Bits of the trigger mode's word.
constexpr int kStartsAcquisitionBit = 0;
constexpr int kStartsOutputBit = 1;
constexpr int kStartsRealtimeBit = 2;
constexpr int kBothTriggersBit = 22;
constexpr int kHardwareTriggerBit = 23;

// Goes straight to the adapter, past the open check of the `DspParam` functions, so a caller must
// have checked `IsCardOpen` first.
bool ChangeBitVerified(int card, int32_t number, int bit, bool set) {
  const auto change = set ? SetDspParameterBit : ClearDspParameterBit;
  return change(*AdapterOf(card), number, bit) == Status::kOk;
}

// A hardware trigger that starts the acquisition gives 0x800001, and 0xC00001 with `both`. Without
// `hardware`, `both` is dropped and bit 22 stays 0.
DspWord TriggerModeWord(const TriggerMode& mode) {
  return WithBit(0, kHardwareTriggerBit, mode.hardware) |
         WithBit(0, kBothTriggersBit, mode.hardware && mode.both) |
         WithBit(0, kStartsRealtimeBit, mode.realtime) | WithBit(0, kStartsOutputBit, mode.output) |
         WithBit(0, kStartsAcquisitionBit, mode.acquisition);
}

}  // namespace

bool RunControlSet(int card, RunControl control) {
  return DspParamWrite(card, parameter::kRunControl, static_cast<DspWord>(control));
}

// An enumeration can hold any number cast to it, so the range is checked first: a 3 fails before
// anything is sent.
CardResult SmsModeSet(int card, SmsMode mode) {
  if (mode < SmsMode::kStandAlone || mode > SmsMode::kSlave) return CardResult::kFailure;
  return OkOrFailure(SendConfirmed(card, command::kSmsMode, Words(mode)));
}

bool SmsBitsClear(int card) {
  return DspParamChange(card, parameter::kFennOptions, kFennSmsBits, 0);
}

bool PeriodClockSet(int card, bool on) {
  return DspParamChangeBit(card, parameter::kMode, kPeriodClockBit, on);
}

bool HardwareAdDisable(int card) {
  return DspParamChangeBit(card, parameter::kMode, kHardwareAdBit, false);
}

bool InputModeSet(int card, bool differential) {
  if (!IsCardOpen(card)) return false;
  const int bit =
      CardSettings(card).IsTervanoModel() ? tervano::kDifferentialBit : fenn::kDifferentialBit;
  return ChangeBitVerified(card, parameter::kMode, bit, differential);
}

bool TervanoInputModeSet(int card, bool differential) {
  return DspParamChangeBit(card, parameter::kTervanoRanges, kTervanoMultiplexerBit, differential);
}

// The converter width and, on Tervano, the dual converter go out in one change, so the mode
// parameter never holds one without the other. With 16 bits and a dual converter, bits 15 and 16
// are both set (0x18000).
CardResult AdConvModeSet(int card, bool converter16Bit) {
  if (!IsCardOpen(card)) return CardResult::kFailure;
  const TCardSettings& settings = CardSettings(card);
  const bool isTervano = settings.IsTervanoModel();
  const int widthBit = isTervano ? tervano::kAd16Bit : fenn::kAd16Bit;
  DspWord clear = Bit(widthBit);
  DspWord set = WithBit(0, widthBit, converter16Bit);
  if (isTervano) {
    clear |= Bit(tervano::kDualConverterBit);
    set = WithBit(set, tervano::kDualConverterBit, settings.dualConverter);
  } else if (!converter16Bit && settings.IsNewerBoard()) {
    // Bit 3 is set here but is not among the bits to clear, so the 16-bit choice leaves it as it
    // was. This is the bit that `HardwareAdDisable` clears, so the order of the two calls matters.
    set |= Bit(kHardwareAdBit);
  }
  return OkOrFailure(DspParamChange(card, parameter::kMode, clear, set));
}

CardResult DaConvModeSet(int card, bool converter16Bit) {
  if (!IsCardOpen(card)) return CardResult::kFailure;
  const int bit = CardSettings(card).IsTervanoModel() ? tervano::kDa16Bit : fenn::kDa16Bit;
  return OkOrFailure(DspParamChangeBit(card, parameter::kMode, bit, converter16Bit));
}

bool TriggerModeSet(int card, const TriggerMode& mode) {
  const bool confirmed = SendConfirmed(card, command::kTriggerMode, Words(TriggerModeWord(mode)));
  // The delay is fitted whether or not the command was confirmed; the answer speaks for the
  // command alone.
  if (mode.acquisition) AdEocDelayFit(card);
  return confirmed;
}

// The two interfaces have opposite senses: the Tervano bit means falling, the Fenn bit means
// rising. Hence the negation in the second case.
bool TriggerEdgeSet(int card, bool falling) {
  if (!IsCardOpen(card)) return false;
  if (CardSettings(card).IsTervanoModel()) {
    return ChangeBitVerified(card, parameter::kTervanoTrigger, kTervanoFallingEdgeBit, falling);
  }
  return ChangeBitVerified(card, parameter::kMode, fenn::kRisingEdgeBit, !falling);
}

CardResult TriggerDelaySet(int card, int32_t delay) {
  return OkOrFailure(SendConfirmed(card, command::kTriggerDelay, Words(delay)));
}

}  // namespace kx9::driver
