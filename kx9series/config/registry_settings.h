// What an administrator says in the registry about the cards and the driver.
#pragma once

#include <cstdint>

#include "common/win32/registry.h"

namespace kx9::driver {

// No card can tell whether it has TTL extensions.
struct TtlExtensions {
  static constexpr int32_t kLinesOfEach = 128;

  bool installed;
  int32_t count;  // May be given although none is installed.

  int32_t Lines() const { return count * kLinesOfEach; }
};

TtlExtensions ReadTtlExtensions(const RegistryKey& key, int card);

// Sets the card's input channel count, and the switches that hold for all cards.
void ReadCardRegistrySettings(int card);

}  // namespace kx9::driver
