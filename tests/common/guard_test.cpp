// The guard of the exports.
#include "common/guard.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "sim/windows/traces.h"

namespace kx9 {
namespace {

TEST(Guard, AnswersTheFailureAndTracesWhatWasThrown) {
  const sim::Traces traces;
  EXPECT_EQ(Guarded(-1, [] { return 7; }), 7);
  EXPECT_EQ(Guarded(-1, []() -> int { throw std::out_of_range("card 17"); }), -1);
  Guarded([] { throw 5; });
  EXPECT_THAT(traces.Lines(), testing::ElementsAre("[KX9] Unhandled exception: card 17",
                                                   "[KX9] Unhandled exception: unknown"));
}

}  // namespace
}  // namespace kx9
