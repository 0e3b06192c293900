// What a card's outputs have been set to.
#pragma once

#include <cstdint>
#include <map>

#include "sim/card/command.h"

namespace kx9::sim {

// In ticks of the counter clock.
struct PwmOutput {
  Word period = 0;
  Word highTime = 0;

  bool operator==(const PwmOutput&) const = default;
};

struct TtlPort {
  Word outputLines = 0;  // A bit for each line that is switched to output.
  Word written = 0;      // Shows on the output lines only.

  Word Driven() const { return written & outputLines; }
};

// By channel or port; one that was never set has no entry.
struct Outputs {
  std::map<int, int32_t> analogCodes;  // Signed.
  std::map<int, TtlPort> ports;
  std::map<int, PwmOutput> pwm;
  Word relays = 0;
};

}  // namespace kx9::sim
