/*
 * Keeps one state record per card and looks up converter values in the channels' curves, giving 0
 * where no table reaches.
 */
#include "kx9series/gpi/driver_card.h"

#include <bit>

#include "common/bits.h"
#include "kx9series/signals/number_table.h"

namespace kx9::driver {
namespace {

std::array<DriverCard, kHostCardCount> driverCards;

}  // namespace

int32_t DriverCard::Linearise(int32_t channel, int32_t value) const {
  constexpr BitField kCode12{.shift = 8, .width = 12};
  constexpr int32_t kSignBit12 = 0x800;

  if (channel < 0 || channel >= kChannelEntries) return 0;
  // Flipping the sign bit puts the lowest code, 0x800, at entry 0 and 0x000 at entry 2048.
  const size_t index = channel * kNumberTableStride + (kCode12.Of(value) ^ kSignBit12);
  return index < curveTables.size() ? std::bit_cast<int32_t>(curveTables[index]) : 0;
}

DriverCard& DriverCardOf(int card) { return driverCards.at(card); }

}  // namespace kx9::driver
