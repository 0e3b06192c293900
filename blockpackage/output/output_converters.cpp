#include "blockpackage/output/output_converters.h"

#include <optional>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_models.h"
#include "blockpackage/card/card_state.h"
#include "common/bits.h"

namespace kx9::blocks {
namespace {

constexpr int kConverterRegister = 2;
constexpr int kOutputIs16Bit = 23;

constexpr int32_t kBipolarOutputBits = 0b11;

// Kernels from this version on want an option bit set for output.
constexpr int kVersionRegister = 11;
constexpr uint32_t kFirstVersionWithOptions = 0x020910;
constexpr int kOptionsRegister = 55;
constexpr int kOutputOption = 1;

void WriteRegisterBit(int card, int number, int bit, bool set) {
  const int32_t value = CardDll().Read_SW_Register(card, number);
  CardDll().Write_SW_Register(card, number, WithBit(value, bit, set));
}

// The register holds the major number in its lowest byte.
uint32_t KernelVersion(int card) {
  return __builtin_bswap32(CardDll().Read_SW_Register(card, kVersionRegister)) >> 8;
}

std::optional<int32_t> ZeroVoltCode(bool isBipolar, uint8_t width) {
  if (!isBipolar) return 0;
  if (width == kWidth12Bit) return 0x800;
  if (width == kWidth16Bit) return 0x8000;
  return std::nullopt;
}

void SwitchTervanoRange(int card, bool isBipolar) {
  const int32_t before = CardDll().Read_SW_Register(card, kTervanoRangeRegister);
  const int32_t after = isBipolar ? before | kBipolarOutputBits : before & ~kBipolarOutputBits;
  CardDll().Write_SW_Register(card, kTervanoRangeRegister, after);

  // In the new range the codes that the outputs hold would mean other voltages.
  const auto& outputs = CardState(card).info.analogOutputs;
  const std::optional<int32_t> zero = ZeroVoltCode(isBipolar, outputs.width);
  if (after == before || !zero) return;
  for (int output = 0; output < outputs.count; ++output) {
    CardDll().DA_TriggerChannel(card, output, *zero);
  }
}

}  // namespace

void SetupOutputConverters(OutputSignalDefinition& record) {
  const int card = record.card;
  WriteRegisterBit(card, kConverterRegister, kOutputIs16Bit,
                   record.daWidth == ConverterResolution::k16Bit);
  if (CardState(card).info.IsTervano()) {
    return SwitchTervanoRange(card, record.range != SignalOutputRange::kUnipolar);
  }

  record.range = SignalOutputRange::kFixedOnCard;
  if (KernelVersion(card) >= kFirstVersionWithOptions) {
    WriteRegisterBit(card, kOptionsRegister, kOutputOption, true);
  }
}

}  // namespace kx9::blocks
