// The sample rate and the conversion delay.
#include "kx9series/card/functions/sample_clock.h"

#include <limits>

#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using SampleClockTest = FunctionTest;

TEST_F(SampleClockTest, AnswersTheRateThatTheCardRunsAt) {
  struct Case {
    double wanted;
    sim::Words words;
    int32_t rate;
  };
  Open(sim::kFenn);
  // The clock of 40 MHz is divided by two factors, each sent less one: 5,000,000 * 8 for 1 Hz and
  // 10,000,000 * 2 for 2 Hz. For 300,000 Hz the divider 133.33 becomes 133, so the card runs at
  // 300,752.
  for (const Case& row : {Case{1, {4999999, 7}, 1}, Case{2, {9999999, 1}, 2},
                          Case{3, {13333332, 0}, 3}, Case{1000, {39999, 0}, 1000},
                          Case{100'000, {399, 0}, 100'000}, Case{300'000, {132, 0}, 300'752}}) {
    EXPECT_EQ(SampleRateSet(card, row.wanted), row.rate);
    EXPECT_THAT(board->TakeLog(), ElementsAre(Sent({116, 24}, row.words)));
    // The settings keep the wanted rate, not the rate that the divider allows.
    EXPECT_EQ(CardSettings(card).sampleRate, row.wanted);
  }

  Open(sim::kNewerBoard);
  EXPECT_EQ(SampleRateSet(card, 1000), 1000);
  EXPECT_THAT(board->TakeLog(), ElementsAre(Sent({116, 24}, {49999, 0})));
}

TEST_F(SampleClockTest, SendsNothingForWhatIsNoRate) {
  using Limits = std::numeric_limits<double>;
  Open(sim::kFenn);
  for (const double rate :
       {0.0, -1.0, 1e9, Limits::infinity(), Limits::quiet_NaN(), Limits::min()}) {
    EXPECT_EQ(SampleRateSet(card, rate), std::nullopt) << rate;
  }
  EXPECT_THAT(board->Log(), IsEmpty());
  // The rate of a freshly opened card, which a refused rate must not replace.
  EXPECT_EQ(CardSettings(card).sampleRate, 5.0);
}

TEST_F(SampleClockTest, TellsATwelveBitConverterOfALowRate) {
  Open(sim::kTwelveBit);
  MeasureGroupAddA(card, Input(0), kBipolar);
  MeasureGroupAddA(card, Input(1), kBipolar);
  board->parameters.Set(242, 0x800010);

  SampleRateSet(card, 49'999);
  SampleRateSet(card, 50'000);
  // Below 50,000 bit 0 of the parameter is set, from there on it is cleared. The other bits of
  // 0x800010 survive because the word is read before it is written.
  EXPECT_EQ(TakeWrites(), (Writes{{242, 0x800011}, {242, 0x800010}}));
}

TEST_F(SampleClockTest, SetsTheConversionDelayInTheFirmwaresSteps) {
  struct Case {
    int32_t firmware;
    int32_t delay;
    int32_t word;
    std::string trace;
  };
  Open(sim::kFenn);
  // Up to 0x140101 not every multiple of 100 ns exists: 999 falls to 700, and 50 is raised to 100.
  // From 0x140102 the word counts steps of 100 ns beside the bit 0x800000, so 250 becomes 3 steps
  // and the limit is 1023 steps, 102300 ns.
  for (const Case& row : {Case{0x140101, 2550, 0x2D, "2550 ns (real: 2500) "},
                          Case{0x140101, 50, 0x01, "50 ns (real: 100) "},
                          Case{0x140101, 999, 0x07, "999 ns (real: 700) "},
                          Case{0x140101, 20'000, 0x7F, "15000 ns (real: 7700) "},
                          Case{0x140102, 250, 0x800003, "250 ns (real: 300) "},
                          Case{0x140102, 150'000, 0x8003FF, "150000 ns (real: 102300) "}}) {
    Forget();
    CardSettings(card).firmwareRevision = row.firmware;
    EXPECT_EQ(AdEocDelaySet(card, row.delay), CardResult::kOk);
    EXPECT_EQ(TakeWrites(), (Writes{{242, row.word}}));
    EXPECT_THAT(machine.traces.Lines(), ElementsAre("[ADAPTER0] AD-EOC-Delay " + row.trace));
  }

  // A delay of zero succeeds without sending anything, while a negative one is an error of its
  // own.
  EXPECT_EQ(AdEocDelaySet(card, 0), CardResult::kOk);
  EXPECT_EQ(static_cast<int>(AdEocDelaySet(card, -1)), -2);
  EXPECT_THAT(board->Log(), IsEmpty());

  board->Fail(Fault::kRefuse);
  EXPECT_EQ(static_cast<int>(AdEocDelaySet(card, 400)), 29);
  EXPECT_EQ(machine.traces.Lines().back(), "[ADAPTER0] AD-EOC-Delay 400 ns (real: 400) failed!!!");
}

}  // namespace
}  // namespace kx9::driver
