#include "tests/system/mutation/target.h"

#include <gmock/gmock.h>

#include "common/guard.h"

namespace kx9::sim {

bool CloseCase(System& system) {
  EXPECT_THAT(system.traces.Lines(), Each(Not(testing::StartsWith(kExceptionTrace))));
  // A form shows the text of what its handlers throw, and those of the C++ library look like this.
  EXPECT_THAT(system.messageBoxes.Texts(),
              Each(Not(AnyOf(testing::HasSubstr("::"), testing::StartsWith("bad ")))));
  const bool quiet = system.messageBoxes.Shown().empty();
  system.traces.Clear();
  system.messageBoxes.Clear();
  system.clock.ClearSleeps();
  return quiet;
}

}  // namespace kx9::sim
