// The fixture of every test that meets a card.
#pragma once

#include <gmock/gmock.h>

#include "sim/machine.h"

namespace kx9::sim {

// A protocol breach fails the test, unless the test has taken it with `machine.TakeBreaches()`.
// That is judged last, after a derived fixture has closed its cards or unloaded its DLL.
class MachineTest : public testing::Test {
 protected:
  ~MachineTest() override { EXPECT_THAT(machine.TakeBreaches(), testing::IsEmpty()); }

  Machine machine;
};

}  // namespace kx9::sim
