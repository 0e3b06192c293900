// How the card layer says that something went wrong.
#pragma once

#include <cstdint>

namespace kx9::driver {

// Results of the adapter and of host commands. The numbers are Windows error codes, and traces
// print them.
enum class Status : int32_t {
  kOk = 0,
  kBusy = 5,
  kNotOpen = 6,
  kTransferFailed = 12,
  kNotConfirmed = 29,
  kBadArgument = 87,
  kTimeout = 1460,
};

// What a card function answers for a card that is not open or refuses. No DSP word has this value.
inline constexpr int32_t kCardFailure = 0x55000000;

}  // namespace kx9::driver
