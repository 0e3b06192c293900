// Which counter channels a card has, and which of them are time stamps.
#pragma once

#include <cstdint>
#include <optional>

#include "kx9series/gpi/input/input_channel.h"

namespace kx9::driver {

bool IsCounterOnCard(const InputChannel& channel);

// The SSI interface and the single encoder of an extension each sit at fixed high-speed channels.
bool SuitsHighSpeedMode(const InputChannel& channel);

// An encoder channel that delivers the time of another one's counts.
struct TimeStamp {
  // From 0, where the card can run it in both directions.
  std::optional<int32_t> number;
};

std::optional<TimeStamp> TimeStampOf(const InputChannel& channel);

}  // namespace kx9::driver
