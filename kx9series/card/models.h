// The card models, by the number that a running kernel tells.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kx9::driver {

// The register layout of a card: ports, converters and clocks differ between the kinds.
enum class InterfaceKind : uint8_t {
  kUnclassified = 0,
  kTervano = 1,  // 16-bit TTL ports, up to two converters, extension modules.
  kFenn = 2,     // One 24-bit TTL port.
  kModel58 = 3,
};

struct ModelTraits {
  int32_t number;
  InterfaceKind interfaceKind = InterfaceKind::kUnclassified;
  bool restricted = false;    // Its kernel lacks some commands.
  bool counterCard = false;   // All its counters lie in one bank.
  bool largeBuffers = false;  // Whatever its model name or production number suggests.
  bool slowClock = false;     // Its own counters stay on the slow clock whatever the firmware.

  // On a newer board, although its flash does not say so. That goes for every model above
  // `kLastNarrowCounterModel` too.
  bool wideCounters = false;
};

inline constexpr int32_t kLastNarrowCounterModel = 44;

inline constexpr ModelTraits kModels[] = {
    {.number = 22, .interfaceKind = InterfaceKind::kFenn, .restricted = true},
    {.number = 26, .interfaceKind = InterfaceKind::kFenn, .wideCounters = true},
    {.number = 28, .interfaceKind = InterfaceKind::kFenn, .restricted = true, .counterCard = true},
    {.number = 29, .interfaceKind = InterfaceKind::kFenn},
    {.number = 42, .interfaceKind = InterfaceKind::kTervano, .slowClock = true},
    {.number = 44,
     .interfaceKind = InterfaceKind::kFenn,
     .restricted = true,
     .counterCard = true,
     .largeBuffers = true},
    {.number = 45, .interfaceKind = InterfaceKind::kFenn},
    {.number = 58, .interfaceKind = InterfaceKind::kModel58},
    {.number = 60, .interfaceKind = InterfaceKind::kFenn},
    {.number = 61, .interfaceKind = InterfaceKind::kFenn},
    {.number = 74, .interfaceKind = InterfaceKind::kTervano},
};

// A model that we do not know has none of the traits.
constexpr ModelTraits TraitsOfModel(int32_t number) {
  const auto row = std::ranges::find(kModels, number, &ModelTraits::number);
  return row != std::end(kModels) ? *row : ModelTraits{number};
}

}  // namespace kx9::driver
