// The fixture for the card layer, which these tests link in directly.
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "kx9series/card/card_table.h"
#include "kx9series/card/startup/card_open.h"
#include "tests/support/card_log.h"
#include "tests/support/machine_test.h"

namespace kx9::driver {

class CardLayerTest : public sim::MachineTest {
 protected:
  ~CardLayerTest() override { CloseAllCards(); }

  // Plugs in the next card, with its kernel running, and opens it. The opening leaves no record.
  sim::Card& PlugAndOpen(const sim::CardModel& model = sim::kFenn) {
    sim::Card& card = machine.Plug(model);
    if (!CardOpen(plugged_++)) throw std::runtime_error("the card does not open");
    card.TakeLog();
    machine.traces.Clear();
    return card;
  }

  // The virtual time since the machine was made.
  int64_t ElapsedMs() const { return machine.clock.Now() / std::chrono::milliseconds(1); }

 private:
  int plugged_ = 0;
};

}  // namespace kx9::driver
