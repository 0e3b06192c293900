#include "kx9series/card/functions/ttl.h"

#include "kx9series/card/card_table.h"
#include "kx9series/card/protocol.h"

namespace kx9::driver {

bool TtlSetDirection(int card, int32_t line, TtlDirection direction) {
  return SendConfirmed(card, command::kTtlDirection, Words(line, direction));
}

std::optional<int32_t> TtlGetPort(int card, int32_t port) {
  const auto answer = SendForAnswer(card, command::kReadTtlPort, Words(port));
  if (!answer) return std::nullopt;
  return *answer & kDspWordMask;
}

bool TtlPutPort(int card, int32_t port, int32_t value) {
  return SendConfirmed(card, command::kWriteTtlPort, Words(port, value));
}

bool TtlPutBit(int card, int32_t port, int bit, bool high) {
  const auto value = TtlGetPort(card, port);
  return value && TtlPutPort(card, port, WithBit(*value, bit, high));
}

CardResult TtlSetRelay(int card, int32_t keepMask, int32_t closeMask) {
  if (!IsCardOpen(card)) return CardResult::kNotDone;
  return SendConfirmed(card, command::kRelay, Words(keepMask, closeMask)) ? CardResult::kOk
                                                                          : CardResult::kRejected;
}

std::optional<DspWord> TtlExtensionConfigure(int card, int32_t extensionCount) {
  return SendUnrestricted(card, command::kTtlExtensions, Words(extensionCount, 1, 1));
}

}  // namespace kx9::driver
