#include "kx9series/gpi/driver_card.h"

#include <bit>

#include "common/bits.h"

namespace kx9::driver {
namespace {

std::array<DriverCard, kHostCardCount> driverCards;

}  // namespace

AmplifierSetting DriverCard::AmplifierOf(int32_t channel) const {
  return channel >= 0 && channel < kTableChannels ? amplifiers[channel] : AmplifierSetting{};
}

int32_t DriverCard::Linearise(int32_t channel, int32_t value) const {
  constexpr size_t kColumnStride = 4097;
  constexpr BitField kCode12{.shift = 8, .width = 12};
  constexpr int32_t kSignBit12 = 0x800;

  if (channel < 0 || channel >= kTableChannels) return 0;
  const size_t index = channel * kColumnStride + (kCode12.Of(value) ^ kSignBit12);
  return index < curveTables.size() ? std::bit_cast<int32_t>(curveTables[index]) : 0;
}

DriverCard& DriverCardOf(int card) { return driverCards.at(card); }

}  // namespace kx9::driver
