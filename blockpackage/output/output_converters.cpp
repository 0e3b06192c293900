/*
 * Sets the width and the range of the D/A converters through the card's software registers. On a
 * Tervano card the range follows the record. On other cards the record is overwritten instead, and
 * the bipolar bit is set if the firmware is recent enough to know it.
 */
#include "blockpackage/output/output_converters.h"

#include <optional>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"
#include "common/bits.h"
#include "common/converter_codes.h"
#include "common/device/parameter_numbers.h"

namespace kx9::blocks {
namespace {

constexpr int kOutputIs16Bit = 23;  // Of the mode parameter.

// Reads the register first, because its other bits hold settings that must survive.
void WriteRegisterBit(int card, int number, int bit, bool set) {
  const int32_t value = CardDll().Read_SW_Register(card, number);
  CardDll().Write_SW_Register(card, number, WithBit(value, bit, set));
}

bool SwitchesRanges(int card) {
  const DspWord revision = CardDll().Read_SW_Register(card, parameter::kFirmwareRevision);
  return FirmwareRevisionOf(revision) >= kRangesFirmware;
}

// A bipolar range puts 0 V in the middle of the codes: with 4095 as the highest code, that is 4096
// / 2 = 2048. For an unknown width there is no answer, and the outputs are left alone.
std::optional<int32_t> ZeroVoltCode(bool isBipolar, uint8_t width) {
  if (!isBipolar) return 0;
  if (width == kWidth12Bit) return (kHighestCode12 + 1) / 2;
  if (width == kWidth16Bit) return (kHighestCode16 + 1) / 2;
  return std::nullopt;
}

void SwitchTervanoRange(int card, bool isBipolar) {
  const int32_t before = CardDll().Read_SW_Register(card, parameter::kTervanoRanges);
  const int32_t after = isBipolar ? before | kTervanoBipolarBits : before & ~kTervanoBipolarBits;
  CardDll().Write_SW_Register(card, parameter::kTervanoRanges, after);

  // In the new range the codes that the outputs hold would mean other voltages.
  const auto& outputs = CardState(card).info.analogOutputs;
  const std::optional<int32_t> zero = ZeroVoltCode(isBipolar, outputs.width);
  // Outputs are rewritten only when the register really changed, so a repeated setup does not
  // disturb their voltages.
  if (after == before || !zero) return;
  for (int output = 0; output < outputs.count; ++output) {
    CardDll().DA_TriggerChannel(card, output, *zero);
  }
}

}  // namespace

void SetupOutputConverters(OutputSignalDefinition& record) {
  const int card = record.card;
  WriteRegisterBit(card, parameter::kMode, kOutputIs16Bit,
                   record.daWidth == ConverterResolution::k16Bit);
  if (CardState(card).info.IsTervano()) {
    // Every range but the unipolar one counts as bipolar, including the kFixedOnCard that a setup
    // on another card may have left in the record.
    return SwitchTervanoRange(card, record.range != SignalOutputRange::kUnipolar);
  }

  record.range = SignalOutputRange::kFixedOnCard;
  if (SwitchesRanges(card)) {
    WriteRegisterBit(card, parameter::kFennOptions, kBipolarOutputBit, true);
  }
}

}  // namespace kx9::blocks
