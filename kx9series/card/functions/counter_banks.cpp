// Setting up the counters of the models that keep them in banks.

#include <optional>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/counter_registers.h"

namespace kx9::driver {
namespace {

// A register has interpolation fields for the first twelve counters only.
constexpr int kInterpolationFields = 12;

// A bank's shared registers as they were before a set-up. Each is written back with one counter's
// bit changed, so the other counters of the bank keep their settings.
struct BankWords {
  DspWord lowModeBits;
  DspWord highModeBits;
  DspWord edge;
  DspWord enable;
};

// Stops at the first read that fails and then answers nothing, so a 0 put in for a missing word is
// never written back to the card.
std::optional<BankWords> ReadBank(int card, const CounterBank& bank) {
  BankWords words{};
  const auto read = [card](int32_t number, DspWord& word) {
    const auto value = DspParamRead(card, number);
    word = value.value_or(0);
    return value.has_value();
  };
  if (read(bank.lowModeBits, words.lowModeBits) && read(bank.highModeBits, words.highModeBits) &&
      read(bank.edge, words.edge) && read(bank.enable, words.enable)) {
    return words;
  }
  return std::nullopt;
}

// Builds on the word the caller read earlier and does not read again.
bool WriteWithBit(int card, int32_t number, DspWord word, int bit, bool set) {
  return DspParamWrite(card, number, WithBit(word, bit, set) & kDspWordMask);
}

// The mask has to be written first, since it picks the counter that the strobe acts on: bit 3
// gives mask 8.
bool Strobe(int card, const CounterBank& bank, int bit) {
  return DspParamWrite(card, bank.strobeMask, Bit(bit)) && DspParamWrite(card, bank.strobe, 1);
}

// Counter 5 has bits 10 and 11. From counter 12 on the width is 0, so a change of the field
// touches no bits.
BitField InterpolationBits(int bit) {
  return {.shift = 2 * bit, .width = bit < kInterpolationFields ? 2 : 0};
}

// Only pulse and frequency counters load a start value; for the other modes there is nothing to
// write, which counts as success.
bool WritePreset(int card, int bit, const CounterSetup& setup, bool twoWords) {
  const int32_t number = parameter::CounterPreset(bit);
  switch (setup.mode) {
    case CounterMode::kPulses:
      return twoWords ? WriteWidePreset(card, bit, setup.preset)
                      : DspParamWrite(card, number, setup.preset);
    case CounterMode::kFrequency:
      return DspParamWrite(card, number, setup.resolution) &&
             (!twoWords || DspParamWrite(card, number, setup.resolution));
    default: return true;
  }
}

// These are the modes 0 to 3, the ones that fit into the two mode bits of a bank.
bool IsCounting(CounterMode mode) {
  return mode >= CounterMode::kPulses && mode <= CounterMode::kPulseWidth;
}

// The mode number is split over two registers: period (2) sets only the high bit, pulse width (3)
// sets both. Enabling comes last, after mode, edge and preset are in place. Without `enable` that
// register is not written, so a counter that was enabled before stays so.
bool SetUpCounting(int card, const CounterBank& bank, const BankWords& words, int bit,
                   const CounterSetup& setup, bool twoWordPreset) {
  const auto modeBits = static_cast<uint32_t>(setup.mode);
  return WriteWithBit(card, bank.lowModeBits, words.lowModeBits, bit, TestBit(modeBits, 0)) &&
         WriteWithBit(card, bank.highModeBits, words.highModeBits, bit, TestBit(modeBits, 1)) &&
         WriteWithBit(card, bank.edge, words.edge, bit, setup.edge) &&
         WritePreset(card, bit, setup, twoWordPreset) &&
         (!setup.enable || WriteWithBit(card, bank.enable, words.enable, bit, true));
}

// Reads and changes each register in turn, so the words from `ReadBank` are not needed. The card's
// bit forbids the hardware reset, hence the negation. Interpolation 0 for counter 5 has code 2,
// which puts 0x800 into the field.
bool SetUpFirstBankEncoder(int card, int bit, const CounterSetup& setup) {
  constexpr const CounterBank& bank = kFirstBank;
  const BitField field = InterpolationBits(bit);
  return DspParamChangeBit(card, bank.edge, bit, setup.edge) &&
         (!setup.softwareReset || Strobe(card, bank, bit)) &&
         DspParamChangeBit(card, bank.noHardwareReset, bit, !setup.hardwareReset) &&
         DspParamChangeBit(card, bank.hardwareResetEdge, bit, setup.hardwareResetEdge) &&
         DspParamChange(card, bank.interpolation, field.Mask(),
                        field.With(0, InterpolationCode(setup.interpolation)));
}

// Unlike the first bank, this one builds whole words from the shadow in the card table, which
// holds the settings of all the bank's encoders. The shadow changes before the first write, so
// after a failed transfer it already has the new settings, and the next encoder's set-up sends
// them too.
bool SetUpSecondBankEncoder(int card, int bit, const CounterSetup& setup) {
  constexpr const CounterBank& bank = kSecondBank;
  EncoderShadow& shadow = Card(card).functions.secondBank;
  shadow.edge = WithBit(shadow.edge, bit, setup.edge);
  shadow.noHardwareReset = WithBit(shadow.noHardwareReset, bit, !setup.hardwareReset);
  shadow.hardwareResetEdge = WithBit(shadow.hardwareResetEdge, bit, setup.hardwareResetEdge);
  shadow.interpolation =
      InterpolationBits(bit).With(shadow.interpolation, InterpolationCode(setup.interpolation));
  return DspParamWrite(card, bank.edge, shadow.edge) &&
         (!setup.softwareReset || Strobe(card, bank, bit)) &&
         DspParamWrite(card, bank.noHardwareReset, shadow.noHardwareReset) &&
         DspParamWrite(card, bank.hardwareResetEdge, shadow.hardwareResetEdge) &&
         DspParamWrite(card, bank.interpolation, shadow.interpolation);
}

}  // namespace

// `bit` is the counter's number within the bank. The registers are read before the mode is looked
// at, so a card that does not answer fails in every mode. Up/down succeeds without a write, while
// SSI fails, being set up elsewhere. A counting mode strobes the counter before its settings
// change.
bool FirstBankModeSet(int card, int bit, const CounterSetup& setup) {
  const auto words = ReadBank(card, kFirstBank);
  if (!words) return false;
  if (setup.mode == CounterMode::kEncoder) return SetUpFirstBankEncoder(card, bit, setup);
  if (!IsCounting(setup.mode)) return setup.mode == CounterMode::kUpDown;
  return Strobe(card, kFirstBank, bit) &&
         SetUpCounting(card, kFirstBank, *words, bit, setup, CardSettings(card).counters32Bit);
}

// Differs from the first bank in two ways for the counting modes: there is no strobe beforehand,
// and the preset always goes out as one word.
bool SecondBankModeSet(int card, int bit, const CounterSetup& setup) {
  const auto words = ReadBank(card, kSecondBank);
  if (!words) return false;
  if (setup.mode == CounterMode::kEncoder) return SetUpSecondBankEncoder(card, bit, setup);
  if (!IsCounting(setup.mode)) return setup.mode == CounterMode::kUpDown;
  return SetUpCounting(card, kSecondBank, *words, bit, setup, false);
}

}  // namespace kx9::driver
