// Where the lines of a digital channel lie among a card's TTL ports.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits.h"
#include "common/device/digital_lines.h"
#include "kx9series/card/card_table.h"

namespace kx9::driver {

inline constexpr int kByteLines = 8;
inline constexpr int kWordLines = 16;

// Of a digital input or output kind.
template <typename Kind>
constexpr int LineCount(Kind kind) {
  if (kind == Kind::kDigitalBit) return 1;
  return kind == Kind::kDigitalByte ? kByteLines : kWordLines;
}

struct PortField {
  int32_t port;
  BitField bits;
};

// The Tervano interface has many ports of 16 lines. The other cards have one port, on which a word
// begins at the byte of its number. Nothing for a channel that lies on no port.
inline std::optional<PortField> LocateDigital(int card, int lines, int32_t channel) {
  if (channel < 0) return std::nullopt;
  if (CardSettings(card).IsTervanoInterface()) {
    const int perPort = kTervanoPortLines / lines;
    return PortField{channel / perPort, {.shift = channel % perPort * lines, .width = lines}};
  }
  const int step = lines == 1 ? 1 : kByteLines;
  if (channel >= kLinesPerWord / step) return std::nullopt;
  return PortField{0, {.shift = channel * step, .width = lines}};
}

}  // namespace kx9::driver
