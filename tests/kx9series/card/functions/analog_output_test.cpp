// The output stream and the range of the analog outputs.
#include "kx9series/card/functions/analog_output.h"

#include "kx9series/card/functions/acquisition.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using AnalogOutput = FunctionTest;

// The tests set up output groups, feed interleaved codes to the stream and check the commands that
// result. Groups come first, then data and the start, and the reset ends the stream and removes
// the groups. An acquisition prepared alongside the outputs is held back until the stream starts,
// so the two are tied together. Rates, the status record and the output range are tested on their
// own. These six codes serve as three frames for two channels or as frames for a single one.
constexpr int32_t kCodes[] = {1, -1, 2, -2, 3, -3};

TEST_F(AnalogOutput, StreamsFramesFromItsFirstGroupToTheReset) {
  Open(sim::kFenn);
  EXPECT_FALSE(DaStart(card));
  DaGroupAdd(card, {.channel = 2, .valueCount = 3});
  DaGroupAdd(card, {.channel = 3, .repeat = false, .valueCount = 3});
  // Zero channels are rejected, and so are four frames where each group was set up for three
  // values. Neither call sends anything, so the log holds a single block of data.
  EXPECT_EQ(DA_PutData(card, kCodes, 3, 0), CardResult::kRejected);
  EXPECT_EQ(DA_PutData(card, kCodes, 4, 2), CardResult::kRejected);
  EXPECT_EQ(DA_PutData(card, kCodes, 3, 2), CardResult::kOk);
  EXPECT_TRUE(DaStart(card));
  // A stream that is already running refuses a second start without sending a command.
  EXPECT_FALSE(DaStart(card));
  EXPECT_TRUE(DaReset(card));
  EXPECT_FALSE(DaStart(card));

  // The reset sends 6, then asks with 3 whether the stream is clear, and sends 2 only after that.
  // Without repeat, the second word of a group is 0 in place of 0xC00000.
  EXPECT_THAT(board->Log(),
              ElementsAre(Sent({117, 1}, {2, 0xC00000, 7, 3}), Sent({117, 1}, {3, 0, 7, 3}),
                          Sent({89, 3}, {1, -1, 2, -2, 3, -3}), Sent({117, 5}), Sent({117, 6}),
                          Sent({117, 3}), Sent({117, 2})));
  EXPECT_THAT(machine.clock.Sleeps(), ElementsAre(100));
}

TEST_F(AnalogOutput, StartsAPreparedAcquisitionWithIt) {
  Open(sim::kFenn);
  MeasureGroupAddA(card, Input(0), kBipolar);
  DaGroupAdd(card, {.valueCount = 6});
  // With an output group present this returns true but starts nothing yet; the acquisition waits
  // for the output stream.
  EXPECT_TRUE(MeasureStart(card));
  EXPECT_EQ(DA_PutData(card, kCodes, 2, 1), CardResult::kOk);
  EXPECT_FALSE(board->acquisition.IsRunning());

  // When the start goes wrong, every block of frames tries again.
  board->Fail(Fault::kRefuse, {.times = 2, .only = sim::Command{116, 4}});
  // The first refusal falls here and is not reported, as the output itself did start. The second
  // makes the next block return -99, and the block after that succeeds and gets the acquisition
  // running.
  EXPECT_TRUE(DaStart(card));
  EXPECT_EQ(static_cast<int>(DA_PutData(card, kCodes, 2, 1)), -99);
  EXPECT_EQ(DA_PutData(card, kCodes, 2, 1), CardResult::kOk);
  EXPECT_TRUE(board->acquisition.IsRunning());
}

TEST_F(AnalogOutput, ResetsOnlyAStreamThatIsClear) {
  Open(sim::kFenn);
  DaGroupAdd(card, {.valueCount = 3});
  // With the answer 4 the reset is given up and the group survives, so the stream can still be
  // started. The answer 5 lets the reset through.
  board->AnswerNext({117, 3}, {4});
  EXPECT_FALSE(DaReset(card));
  EXPECT_TRUE(DaStart(card));
  board->AnswerNext({117, 3}, {5});
  EXPECT_TRUE(DaReset(card));
}

TEST_F(AnalogOutput, RunsALittleFastRatherThanSlow) {
  Open(sim::kFenn);
  // A rate of 2 would need a divider of 20000000, more than 24 bits hold, and 100000000 lies above
  // the base clock of 40000000.
  for (const int32_t rate : {0, -1, 2, 100'000'000}) EXPECT_FALSE(DaSampleRateSet(card, rate));
  EXPECT_TRUE(DaSampleRateSet(card, 1000));
  EXPECT_TRUE(DaSampleRateSet(card, 100'000));

  // For 1000 the exact divider would be 40000, but 39995 is sent, and 40000000 / 39995 is
  // 1000.125. For 100000 the divider 400 is exact.
  EXPECT_THAT(board->Log(), ElementsAre(Sent({117, 7}, {39995}), Sent({117, 7}, {400})));
  EXPECT_THAT(machine.traces.Lines().front(),
              testing::MatchesRegex("\\[ADAPTER0\\] set output samplerate 1000 with base clock "
                                    "40000000 => 1.000.125 0x00009C3B"));
}

TEST_F(AnalogOutput, ReportsTheStatusOfThreeGroups) {
  Open(sim::kFenn);
  // The first answer word carries the flags of the stream and of all three groups together; the
  // second is passed on as the free count.
  board->AnswerNext({88}, {0x048000, 500});
  const DaStatusRecord status = DA_GetStatus(card);

  EXPECT_TRUE(status.filled && status.active);
  EXPECT_EQ(status.freeCount, 500);
  EXPECT_THAT(status.groups, ElementsAre(testing::FieldsAre(false, 0), testing::FieldsAre(false, 4),
                                         testing::FieldsAre(true, 8)));
  EXPECT_THAT(board->Log(), ElementsAre(Sent({88}, {63})));
}

TEST_F(AnalogOutput, TracesItsFailures) {
  Open(sim::kFenn);
  DaGroupAdd(card, {.valueCount = 3});
  // Both answer words go into the trace, so the caller's -2 can be traced back to what the card
  // said.
  board->AnswerNext({89}, {0x12, 0x34});
  EXPECT_EQ(static_cast<int>(DA_PutData(card, kCodes, 3, 1)), -2);
  // With the lock taken by another user the status cannot be fetched, and the trace is the sign of
  // it.
  board->SetFlag(sim::HostFlag::kLocked);
  DA_GetStatus(card);

  EXPECT_EQ(machine.traces.Lines().front(), "[ADAPTER0] DA_PutData failed with 00000012 00000034");
  EXPECT_EQ(machine.traces.Lines().back(), "[ADAPTER0] DA_GetStatus failed");
}

TEST_F(AnalogOutput, PutsTheOutputsToZeroWhenTheRangeChanges) {
  for (const auto& [model, number, bipolar] :
       {std::tuple{sim::kFenn, 0x37, 0x12}, std::tuple{sim::kTervano, 4, 0x13}}) {
    Open(model);
    board->parameters.Set(number, 0x10);
    EXPECT_TRUE(OutputRangeSet(card, false, 2));
    EXPECT_TRUE(OutputRangeSet(card, true, 2));
    EXPECT_TRUE(OutputRangeSet(card, false, 0));

    const auto read = sim::ReadsParameter(number);
    // The first call finds the range as wanted and writes nothing. The second changes it, keeps
    // the 0x10 that was there, and puts outputs 0 and 1 to zero. The third changes it back with an
    // output count of 0, so no output is touched.
    EXPECT_THAT(board->Log(),
                ElementsAre(read, read, sim::WritesParameter(number, bipolar), Sent({105}, {0, 0}),
                            Sent({105}, {1, 0}), read, sim::WritesParameter(number, 0x10)));
  }
}

}  // namespace
}  // namespace kx9::driver
