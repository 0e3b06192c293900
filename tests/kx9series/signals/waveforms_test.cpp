// The generated signals and their merging.
#include "kx9series/signals/waveforms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kx9::driver {
namespace {

using testing::ElementsAre;

// 2.5 V is 131072 exactly.
constexpr int32_t kStep = 131072;

TEST(Waveforms, TheSineBeginsOneStepIntoItsPeriod) {
  // Value i lies at (i + 1) / 4 of the period, so the first is already the peak: 1 V is 2^20 / 20
  // = 52428.8 steps, rounded to 52429.
  EXPECT_THAT(SineWave({.amplitude = 1, .count = 4}), ElementsAre(52429, 0, -52429, 0));
  EXPECT_THAT(SineWave({.amplitude = 2.5, .offset = 2.5, .phase = 90, .periods = 2, .count = 4}),
              ElementsAre(0, 2 * kStep, 0, 2 * kStep));
}

TEST(Waveforms, APeriodIsAWholeNumberOfValues) {
  // Seven values for two periods give periods of three, one high and two low, and the value left
  // over begins a third.
  EXPECT_THAT(SquareWave({.amplitude = 2.5, .offset = 5, .periods = 2, .count = 7}),
              ElementsAre(3 * kStep, kStep, kStep, 3 * kStep, kStep, kStep, 3 * kStep));
  // Here the amplitude is the full height above the offset: the signal runs from -2.5 V to 2.5 V.
  EXPECT_THAT(TriangleWave({.amplitude = 5, .offset = -2.5, .periods = 2, .count = 8}),
              ElementsAre(0, kStep, 0, -kStep, 0, kStep, 0, -kStep));
  EXPECT_THAT(SawtoothWave({.amplitude = 5, .offset = 2.5, .periods = 2, .count = 4}),
              ElementsAre(2 * kStep, 3 * kStep, 2 * kStep, 3 * kStep));
  // 30 percent of three values gives one high value. The offset of 5 V does not enter the result.
  EXPECT_THAT(PulseWave({.amplitude = 2.5, .offset = 5, .periods = 2, .count = 6}, 30),
              ElementsAre(kStep, 0, 0, kStep, 0, 0));
}

TEST(Waveforms, StayWithinTheConverter) {
  // 12 V would be 629146 steps, beyond the range of a signed 20-bit number.
  EXPECT_THAT(SquareWave({.amplitude = 12, .count = 2}), ElementsAre(524287, -524288));
}

TEST(Waveforms, NoiseIsTheSameAfterEveryLoad) {
  // The seeds are 1, 134775814 and 3698175007; each draws seed / 2^32 of the amplitude.
  EXPECT_THAT(NoiseWave({.amplitude = 2.5, .count = 3}),
              ElementsAre(-kStep, 4113 - kStep, 112859 - kStep));
}

TEST(Waveforms, LeastCommonMultipleDoesNotOverflow) {
  EXPECT_EQ(LeastCommonMultiple({}), 1);
  EXPECT_EQ(LeastCommonMultiple(std::vector{4, 6}), 12);
  // The product of these four would not fit 64 bits either, so the result has to be limited along
  // the way.
  EXPECT_EQ(LeastCommonMultiple(std::vector{8388607, 8388606, 8388605, 8388601}), INT32_MAX);
}

TEST(Waveforms, InterleaveInWholeTurnsAndFillShortBuffers) {
  const Waveform three = {1, 2, 3};
  const Waveform two = {7, 8};
  const std::span<const int32_t> buffers[] = {three, two, {}};
  // Three buffers fill 11 places with three whole turns, and two places are dropped. The shorter
  // buffer starts over, giving 7, 8, 7, and the empty one supplies zeros.
  EXPECT_THAT(InterleaveBuffers(buffers, 11), ElementsAre(1, 7, 0, 2, 8, 0, 3, 7, 0));
  // Two places are too few for one turn, so nothing is returned.
  EXPECT_THAT(InterleaveBuffers(buffers, 2), ElementsAre());
}

}  // namespace
}  // namespace kx9::driver
