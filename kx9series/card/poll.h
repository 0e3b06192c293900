// Waiting for a card, never without a limit.
#pragma once

#include <windows.h>

namespace kx9::driver {

inline constexpr DWORD kWaitLimitMs = 3000;

// Asks until the condition is met; false when the limit passes first.
template <typename Condition>
bool PollUntil(DWORD limitMs, Condition isMet) {
  if (isMet()) return true;
  const DWORD start = GetTickCount();
  while (true) {
    // The clock is read first, so a thread that was suspended still gets a last look at the card.
    const bool late = GetTickCount() - start > limitMs;
    if (isMet()) return true;
    if (late) return false;
  }
}

}  // namespace kx9::driver
