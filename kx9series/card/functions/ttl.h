// TTL ports, their extensions, and the relay modules.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "kx9series/card/functions/card_result.h"

namespace kx9::driver {

enum class TtlDirection : int32_t { kInput = 0, kOutput = 1 };

bool TtlSetDirection(int card, int32_t line, TtlDirection direction);

// The port's 24 bits.
std::optional<int32_t> TtlGetPort(int card, int32_t port);
bool TtlPutPort(int card, int32_t port, int32_t value);

// Changes one bit of a port and keeps the others. After a failed read nothing is written.
bool TtlPutBit(int card, int32_t port, int bit, bool high);

// The card keeps the relays of `keepMask` as they are and closes those of `closeMask`.
CardResult TtlSetRelay(int card, int32_t keepMask, int32_t closeMask);

// Tells the kernel how many extensions there are, and answers its word.
std::optional<DspWord> TtlExtensionConfigure(int card, int32_t extensionCount);

}  // namespace kx9::driver
