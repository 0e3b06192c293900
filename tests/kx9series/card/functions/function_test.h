// The fixture of the card functions' tests.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "kx9series/card/card_table.h"
#include "kx9series/card/functions/measure_groups.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {

using sim::Fault;
using sim::Sent;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Parameter writes in their order: the number, then the 24 bits of the value.
using Writes = std::vector<std::pair<int, int32_t>>;

constexpr GroupDescriptor Input(int32_t channel, InputSource source = InputSource::kPlain) {
  return {.source = source, .channel = channel, .blockSize = 4096};
}

inline constexpr GroupSampling kBipolar{.bipolar = true};

class FunctionTest : public CardLayerTest {
 protected:
  // Plugs in another card and opens it. `card` and `board` then mean this one.
  void Open(const sim::CardModel& model) {
    board = &PlugAndOpen(model);
    ++card;
    Forget();
  }

  // What has happened so far is of no interest.
  void Forget() {
    board->TakeLog();
    machine.traces.Clear();
    machine.clock.ClearSleeps();
  }

  Writes TakeWrites() {
    Writes writes;
    for (const sim::Exchange& write : board->Log({67})) {
      writes.push_back({write.out[0], write.out[1]});
    }
    board->TakeLog();
    return writes;
  }

  int card = -1;
  sim::Card* board = nullptr;
};

}  // namespace kx9::driver
