// The input block on digital lines and counters.
#include "common/text.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using DigitalInputTest = BlockTest;

// Runs the input block on digital lines and counters of a simulated card and checks the
// configuration calls and the values put out. Lines and counters that the card lacks are listed on
// purpose and must drop out without disturbing their neighbours. Values are laid out in rows, one
// per listed channel, and the last row is cut off where the block is full.
TEST_F(DigitalInputTest, LinesFillRowsUntilTheBlockIsFull) {
  // The card has no line 30.
  HostBlock& block = Place(InputSignal(InputSignalKind::kDigital, {0, 3, 20, 30}));
  card.ports[0] = 1 << 0 | 1 << 20 | 1 << 30;
  host.valuesPerStep = 10;
  host.Prepare();
  EXPECT_EQ(library.TakeCalls({"TTL", "AD_Set"}),
            (Calls{"TTL_SetDirection(0, 0, 0)", "TTL_SetDirection(0, 3, 0)",
                   "TTL_SetDirection(0, 20, 0)"}));
  host.Start();

  StepAndTake(block);
  // Ten values in rows of three take four rows, and each row costs one read of the port. No
  // AD_Start may appear, because the converter is not needed.
  EXPECT_EQ(library.TakeCalls({"TTL", "AD_Start"}), Calls(4, "TTL_GetChannel(0, 0)"));
  const DataBlock data = StepAndTake(block);
  EXPECT_EQ(data.header, (DataHeader{10, 1, 39, 0.0, 0.001, 0.0, 1.0, 3}));
  EXPECT_EQ(data.values, (Values{1, 0, 1, 1, 0, 1, 1, 0, 1, 1}));

  library.TakeCalls();
  host.Stop();
  EXPECT_EQ(library.TakeCalls(),
            (Calls{"SwitchCard(0)", "SetLED(0, 0, 0, 0)", "CloseSimpleHandle(0)"}));
}

TEST_F(DigitalInputTest, ATervanoCardHasItsUpperLinesInASecondPort) {
  MakeTervano();
  HostBlock& block = Place(InputSignal(InputSignalKind::kDigital, {15, 16, 17, 31}));
  card.ports = {1 << 15 | 1 << 16, 1 << 1 | 1 << 15};
  host.valuesPerStep = 4;
  StartRun();
  EXPECT_EQ(StepAndTake(block).values, (Values{1, 0, 1, 1}));
}

TEST_F(DigitalInputTest, EveryCounterKindIsConfiguredAndRead) {
  using enum InputSignalKind;
  const DataHeader counts{3, 0, 5, 0.0, 0.001, 0.0, 65536.0, 2};
  const DataHeader frequencies{3, 3, 5, 0.0, 0.001, -10.0, 20.0, 2};
  const struct {
    InputSignalKind kind;
    const char* settings;  // Of counter 1, all but the last.
    DataHeader header;
    Values values;
  } kCases[] = {
      {kPulseCounter, "0, 77, 3, 1, 0, 0, 0, 0", counts, {16777215, 5, 6}},
      {kFrequency, "1, 77, 3, 1, 0, 0, 0, 0", frequencies, {16777215000.0f, 5000, 6000}},
      {kPeriodCounter, "2, 77, 3, 1, 0, 0, 0, 0", counts, {16777215, 5, 6}},
      {kPulseWidthCounter, "3, 77, 3, 1, 0, 0, 0, 0", counts, {16777215, 5, 6}},
      {kUpDownCounter, "4, 77, 3, 1, 0, 0, 0, 0", counts, {16777215, 5, 6}},
      {kIncrementalEncoder, "5, 77, 3, 1, 1, 0, 1, 2", counts, {-1, 5, 6}},
  };
  host.valuesPerStep = 3;
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.settings);
    // The card has no counter 4.
    InputSignalDefinition record = InputSignal(row.kind, {1, 2, 4});
    record.counterPreset = 77;
    record.counterResolution = 3;
    // The settings for reset pulse, clearing and interpolation are filled in for every kind, but
    // they may reach the card for the encoder alone; the other kinds pass zeros.
    record.counterEdge = record.resetPulseEdge[1] = SignalEdge::kFalling;
    record.clearAtStart[1] = record.evaluateResetPulse[2] = 1;
    record.interpolation[1] = 2;
    HostBlock& block = Place(record);

    host.Prepare();
    EXPECT_THAT(library.TakeCalls({"Config_CT"}),
                testing::ElementsAre(
                    Concat("Config_CT_Channel(0, 1, [", row.settings, ", 1])"),
                    testing::EndsWith(row.kind == kIncrementalEncoder ? "0, 1, 0, 0, 0])"
                                                                      : "0, 0, 0, 0, 0])")));
    host.Start();
    // Counts are cut to 24 bits: 0x7FFFFFFF gives 16777215, or -1 for the signed encoder, and
    // 0x1000005 gives 5. Frequencies are the count times 1000. The third value is counter 1 again.
    card.counts = {{1, {0x7FFFFFFF, 6}}, {2, {0x1000005}}};
    const DataBlock data = StepAndTake(block);
    EXPECT_EQ(data.header, row.header);
    EXPECT_EQ(data.values, row.values);
    host.Stop();
    EXPECT_EQ(card.openHandles, 0);
    host.Destroy(block);
  }
}

}  // namespace
}  // namespace kx9::sim
