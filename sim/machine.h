// A PC with KX9 cards in it, for as long as the object lives.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "sim/card/card.h"
#include "sim/driver/kernel_driver.h"
#include "sim/windows/system.h"

namespace kx9::sim {

// Whatever uses the cards must have closed them before the machine goes.
class Machine : public System {
  // Before the driver, which refers to them.
  std::deque<Card> cards_;

 public:
  static constexpr size_t kSlots = 4;

  // Both kernel program files lie in the host folder.
  Machine();

  // The cards are numbered in the order in which they are plugged in. A cold one is in its
  // bootstrap.
  Card& Plug(const CardModel& model, Stage stage = Stage::kKernel);
  Card& PlugCold(const CardModel& model) { return Plug(model, Stage::kBootstrap); }

  size_t CardCount() const { return cards_.size(); }
  Card& CardAt(size_t number) { return cards_.at(number); }

  // What the cards and the kernel driver have had to put up with since the last call.
  std::vector<std::string> TakeBreaches();

  KernelDriver driver;
};

}  // namespace kx9::sim
