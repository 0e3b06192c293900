// The result of a card function that has more to say than yes or no.
#pragma once

#include <cstdint>

#include "kx9series/card/status.h"

namespace kx9::driver {

// A function that reads answers an empty `std::optional` instead, so no failure passes for a value.
// No card function touches a card that is not open.
enum class CardResult : int32_t {
  kOk = 0,
  kNotDone = -1,   // The card is not open, where the function does not say more.
  kRejected = -2,  // By the function, for an argument, or by the card.
  kNoSuchCounter = -99,
  kAcquisitionNotStarted = -99,
  kFailure = kCardFailure,
};

constexpr CardResult OkOrFailure(bool ok) { return ok ? CardResult::kOk : CardResult::kFailure; }

}  // namespace kx9::driver
