// Setting up the older models: two counters, and two encoders whose numbers differ from card to
// card.

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/counter_registers.h"
#include "kx9series/card/functions/ttl.h"

namespace kx9::driver {
namespace {

// Below the first revision an encoder channel fails. The second encoder needs a newer board with a
// revision strictly above 0x90000.
constexpr int32_t kFirstEncoderFirmware = 0x21118;
constexpr int32_t kLastOneEncoderFirmware = 0x90000;

// Counter 0 has these bits in the mode parameter, counter 1 in the counters' own.
constexpr int kEdgeBit = 11;
constexpr int kPeriodBit = 12;
constexpr int kFrequencyBit = 13;
// Bits 11 to 13, 0x3800.
constexpr DspWord kCounter0Bits = BitField{.shift = kEdgeBit, .width = 3}.Mask();
// Bits 11 to 15, 0xF800. This takes in the up/down bit 15, so one change sets all of counter 1's
// mode.
constexpr DspWord kCounter1Bits = BitField{.shift = kEdgeBit, .width = 5}.Mask();
// Unlike the three bits above, this one lies in the counters' own parameter for counter 0 too,
// which is why its set-up changes two parameters.
constexpr int kCounter0UpDownBit = 7;
constexpr int kCounter1UpDownBit = 15;

// Counter 1 and encoder 0 take their signals from TTL lines.
constexpr int32_t kCounter1Line = 22;
constexpr int32_t kEncoder0Lines[] = {19, 20, 21};

// The field that an encoder has in its parameter. The lowest two bits are the interpolation.
constexpr int kEncoderResetEdgeBit = 2;
constexpr int kEncoderEdgeBit = 3;
constexpr int kEncoderNoResetBit = 4;
constexpr int kEncoderOnBit = 5;
constexpr int kEncoderFieldWidth = 6;

constexpr int kStrobePulses = 3;

// The time stamps of a newer board count as its encoders 2 and 3.
constexpr int32_t kLastTimeStamp = 3;

// Where an encoder has its field, and the value that strobes it on a newer board.
struct Encoder {
  int32_t parameter;
  int shift;  // Of its field.
  DspWord strobeValue;
};
// Encoder 0 has bits 2 to 7 of its parameter, encoder 1 has bits 0 to 5 of another. The strobe
// values are bits 4 and 5.
constexpr Encoder kEncoders[] = {{parameter::kOlderEncoder0, 2, 16},
                                 {parameter::kOlderEncoder1, 0, 32}};

// Frequency gives 0x2000, period 0x1000 and pulse width both, 0x3000. Pulses and up/down give 0;
// up/down has a bit of its own that the callers add.
DspWord ModeBits(CounterMode mode) {
  const bool both = mode == CounterMode::kPulseWidth;
  return WithBit(0, kFrequencyBit, both || mode == CounterMode::kFrequency) |
         WithBit(0, kPeriodBit, both || mode == CounterMode::kPeriod);
}

// The field before it is shifted into place. Interpolation 2 with `edge` set and no hardware reset
// gives 0 + 8 + 16 + 32 = 56. The on bit is always set, so there is no way to switch an encoder
// off here.
DspWord EncoderBits(const CounterSetup& setup) {
  return InterpolationCode(setup.interpolation) |
         WithBit(0, kEncoderResetEdgeBit, setup.hardwareResetEdge) |
         WithBit(0, kEncoderEdgeBit, setup.edge) |
         WithBit(0, kEncoderNoResetBit, !setup.hardwareReset) | Bit(kEncoderOnBit);
}

// Up/down takes a preset here, unlike in the banks. A 32-bit counter gets two words and then a
// strobe; period and pulse width have nothing to load and succeed.
bool WritePreset(int card, int32_t counter, const CounterSetup& setup) {
  const int32_t number = parameter::CounterPreset(counter);
  if (setup.mode == CounterMode::kFrequency) return DspParamWrite(card, number, setup.resolution);
  if (setup.mode != CounterMode::kPulses && setup.mode != CounterMode::kUpDown) return true;
  if (!CardSettings(card).counters32Bit) return DspParamWrite(card, number, setup.preset);
  return WriteWidePreset(card, counter, setup.preset) && DspParamWrite(card, kFirstBank.strobe, 1);
}

// On another interface than Fenn nothing is sent and the answer is still true. An older board is
// reset by a 0 in the preset of `counter`; a newer one ignores `counter` and gets `value` as mask
// and then as strobe, three times, stopping at the first failure.
bool ResetEncoder(int card, int32_t counter, DspWord value) {
  const TCardSettings& settings = CardSettings(card);
  if (settings.interfaceKind != InterfaceKind::kFenn) return true;
  if (!settings.IsNewerBoard()) return DspParamWrite(card, parameter::CounterPreset(counter), 0);
  bool written = DspParamWrite(card, kFirstBank.strobeMask, value);
  for (int pulse = 0; written && pulse < kStrobePulses; ++pulse) {
    written = DspParamWrite(card, kFirstBank.strobe, value);
  }
  return written;
}

// The encoder is configured before it is reset. `HsCounterConfigure` also checks the range of
// `encoder`, so the table below is indexed only after it succeeded.
CardResult SetUpEncoder(int card, int32_t counter, int32_t encoder, const CounterSetup& setup) {
  const CardResult result = HsCounterConfigure(card, encoder, setup);
  if (result != CardResult::kOk || !setup.softwareReset) return result;
  return OkOrFailure(ResetEncoder(card, counter, kEncoders[encoder].strobeValue));
}

// The encoders follow the plain counters, of which a card with large buffers has one more. A newer
// board has a second encoder, and two time stamps after it that need no set-up.
CardResult SetUpEncoderChannel(int card, int32_t counter, const CounterSetup& setup) {
  const TCardSettings& settings = CardSettings(card);
  // With large buffers counter 2 is encoder 0, otherwise counter 1 is. A plain counter comes out
  // negative and fails below.
  const int32_t encoder = counter - (settings.largeBuffers ? 2 : 1);
  const bool hasAll =
      settings.IsNewerBoard() && settings.firmwareRevision > kLastOneEncoderFirmware;
  if (settings.firmwareRevision < kFirstEncoderFirmware || encoder < 0) return CardResult::kFailure;
  // Counter 1 gets this far only as encoder 0 of a card without large buffers. Its own line is
  // then made an input, besides the three that `HsCounterConfigure` sets.
  if (counter == 1 && !TtlSetDirection(card, kCounter1Line, TtlDirection::kInput)) {
    return CardResult::kFailure;
  }
  if (encoder == 0 || (encoder == 1 && hasAll)) return SetUpEncoder(card, counter, encoder, setup);
  // Success without a write: for encoder 1 where the card does not have the second encoder, and
  // for the time stamps 2 and 3 where it does.
  return OkOrFailure(encoder == 1 || (encoder <= kLastTimeStamp && hasAll));
}

bool SetUpCounter0(int card, const CounterSetup& setup) {
  return DspParamChange(card, parameter::kMode, kCounter0Bits,
                        WithBit(ModeBits(setup.mode), kEdgeBit, setup.edge)) &&
         DspParamChangeBit(card, parameter::kOlderCounterModes, kCounter0UpDownBit,
                           setup.mode == CounterMode::kUpDown) &&
         WritePreset(card, 0, setup);
}

// The line becomes an input before the mode changes. The edge bit has the opposite sense to
// counter 0's, hence the negation.
bool SetUpCounter1(int card, const CounterSetup& setup) {
  const DspWord bits = ModeBits(setup.mode) | WithBit(0, kEdgeBit, !setup.edge) |
                       WithBit(0, kCounter1UpDownBit, setup.mode == CounterMode::kUpDown);
  return TtlSetDirection(card, kCounter1Line, TtlDirection::kInput) &&
         DspParamChange(card, parameter::kOlderCounterModes, kCounter1Bits, bits) &&
         WritePreset(card, 1, setup);
}

}  // namespace

// Counter 0 is taken before the mode is looked at, so it is never treated as an encoder. Numbers
// above 1 can succeed in encoder mode only.
CardResult OlderModelModeSet(int card, int32_t counter, const CounterSetup& setup) {
  if (counter == 0) return OkOrFailure(SetUpCounter0(card, setup));
  if (setup.mode == CounterMode::kEncoder) return SetUpEncoderChannel(card, counter, setup);
  return OkOrFailure(counter == 1 && SetUpCounter1(card, setup));
}

CardResult HsCounterConfigure(int card, int32_t encoder, const CounterSetup& setup) {
  if (!IsCardOpen(card)) return CardResult::kNotDone;
  if (encoder < 0 || encoder >= std::ssize(kEncoders)) return CardResult::kNoSuchCounter;
  if (encoder == 0) {
    for (const int32_t line : kEncoder0Lines) {
      if (!TtlSetDirection(card, line, TtlDirection::kInput)) return CardResult::kFailure;
    }
  }
  // Only the encoder's six bits are replaced; the rest of the parameter stays as it was.
  const BitField field{.shift = kEncoders[encoder].shift, .width = kEncoderFieldWidth};
  return OkOrFailure(DspParamChange(card, kEncoders[encoder].parameter, field.Mask(),
                                    field.With(0, EncoderBits(setup))));
}

// The checks come first because the reset reads the card's settings. Its result is dropped, so a
// caller cannot learn from the answer whether the encoder was reset.
CardResult CounterStrobe(int card, int32_t counter, int32_t value) {
  if (IsCardOpen(card) && counter >= 0 && counter < kCounterCount) {
    ResetEncoder(card, counter, value);
  }
  return CardResult::kNotDone;
}

}  // namespace kx9::driver
