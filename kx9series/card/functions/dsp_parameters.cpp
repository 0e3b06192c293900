/*
 * Reads and writes a card's DSP parameters by number, and builds bit changes from a read and a
 * write. A card that is not open fails before its adapter is used.
 */
#include "kx9series/card/functions/dsp_parameters.h"

#include "kx9series/card/card_table.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {

std::optional<DspWord> DspParamRead(int card, int32_t number) {
  DspWord value = 0;
  if (!IsCardOpen(card) || ReadDspParameter(*AdapterOf(card), number, value) != Status::kOk) {
    return std::nullopt;
  }
  return value;
}

bool DspParamWrite(int card, int32_t number, DspWord value) {
  return IsCardOpen(card) && WriteDspParameter(*AdapterOf(card), number, value) == Status::kOk;
}

// Clears first, then sets, so a bit in both masks ends up 1: 0x35 with `clear` 0x30 and `set` 0x10
// becomes 0x15. A failed read writes nothing.
bool DspParamChange(int card, int32_t number, DspWord clear, DspWord set) {
  const auto value = DspParamRead(card, number);
  return value && DspParamWrite(card, number, ((*value & ~clear) | set) & kDspWordMask);
}

bool DspParamChangeBit(int card, int32_t number, int bit, bool set) {
  return DspParamChange(card, number, Bit(bit), WithBit(0, bit, set));
}

}  // namespace kx9::driver
