// The groups of an acquisition, its download, start and stop.
#include "kx9series/card/functions/acquisition.h"

#include "kx9series/card/functions/sample_clock.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using Acquisition = FunctionTest;

// The tests build an acquisition from groups, then configure, start, stop and reset it, and
// compare the commands that reach the simulated card in exact order. A group must be accepted
// before a start can succeed, and a reset takes all groups away. Software conversion is a mode
// laid over this sequence: it adds commands before the final configuration command. Forget and
// TakeLog drop earlier commands, so that a later comparison covers just the step in question.
TEST_F(Acquisition, SendsEachFormOfGroup) {
  Open(sim::kTervano);
  GroupDescriptor filtered = Input(3);
  filtered.oversampled = true;
  filtered.firstFunction = 0x1234;

  EXPECT_TRUE(MeasureGroupAddA(card, filtered, {.oversamplingExponent = 2, .gain = 1}));
  EXPECT_TRUE(MeasureGroupAddB(card, Input(4), {.gain = 7, .bipolar = true}));
  EXPECT_TRUE(MeasureGroupAddC(card, Input(1, InputSource::kDigitalWord), {.gain = 2}));
  // This form has no command for a byte or a counter input. These two calls and the negative
  // channel below are refused before a command is sent, so the log has four entries for seven
  // calls.
  EXPECT_FALSE(MeasureGroupAddB(card, Input(1, InputSource::kDigitalByte), kBipolar));
  EXPECT_FALSE(MeasureGroupAddB(card, Input(1, InputSource::kCounter), kBipolar));
  EXPECT_FALSE(MeasureGroupAddA(card, Input(-1), kBipolar));
  // The size goes out together with its half, rounded down: 4096 gives 2048, and 1001 gives 500.
  machine.registry.SetInteger("MaxADBufferSize", 1001);
  EXPECT_TRUE(MeasureGroupAddA(card, Input(5), kBipolar));
  machine.registry.SetInteger("MaxADBufferSize", -5);
  // A negative setting is raised to 1, so a buffer size of zero or less does not reach the card.
  EXPECT_EQ(MaxADBufferSizeGet(), 1);

  EXPECT_THAT(board->Log(),
              ElementsAre(Sent({116, 1}, {0xA0, 3, 0x280000, 4096, 2048, 0x1234, 2}),
                          Sent({116, 10}, {0x60, 4, 0x200000, 4096, 2048, 0x800000, 0}),
                          Sent({116, 11}, {0x40, 0x300001, 0x200000, 4096, 2048, 0x800000, 0}),
                          Sent({116, 1}, {0, 5, 0x200000, 1001, 500, 0x800000, 0})));
}

TEST_F(Acquisition, TakesNoMoreThan1024Groups) {
  Open(sim::kFenn);
  // The card refuses this one group, and it must not use up a place: 1024 more still fit after it.
  board->Fail(Fault::kRefuse, {.times = 1});
  EXPECT_FALSE(MeasureGroupAddA(card, Input(0), kBipolar));
  for (int group = 0; group < 1024; ++group) {
    ASSERT_TRUE(MeasureGroupAddA(card, Input(0), kBipolar));
  }

  Forget();
  // The limit is checked before sending, so the log stays empty. The reset then makes room again.
  EXPECT_FALSE(MeasureGroupAddA(card, Input(0), kBipolar));
  EXPECT_THAT(board->Log(), IsEmpty());
  MeasureReset(card);
  EXPECT_TRUE(MeasureGroupAddA(card, Input(0), kBipolar));
}

TEST_F(Acquisition, RunsOnlyBetweenItsFirstGroupAndTheReset) {
  Open(sim::kFenn);
  const auto delay = sim::IsCommand({67});
  // The start fails for want of a group but has already sent its delay, which is why the delay
  // leads the log below.
  EXPECT_FALSE(MeasureStart(card));
  MeasureGroupAddA(card, Input(0), kBipolar);
  EXPECT_THAT(board->TakeLog(), ElementsAre(delay, sim::IsCommand({116, 1})));

  EXPECT_TRUE(MeasureStart(card));
  EXPECT_TRUE(MeasureStart(card));
  EXPECT_TRUE(MeasureStop(card));
  EXPECT_TRUE(MeasureStart(card));
  EXPECT_TRUE(MeasureReset(card));
  EXPECT_FALSE(MeasureStart(card));
  // Each start sends the delay, even the second, which finds the acquisition running and sends no
  // further start command. The reset of a running acquisition sends the stop, 5, before the reset,
  // 2.
  EXPECT_THAT(board->Log(), ElementsAre(delay, Sent({116, 4}), delay, Sent({116, 5}), delay,
                                        Sent({116, 4}), Sent({116, 5}), Sent({116, 2}), delay));
  EXPECT_THAT(machine.clock.Sleeps(), ElementsAre(100));
}

TEST_F(Acquisition, SpreadsTheSpareTimeOfAScanOverItsConversions) {
  Open(sim::kNewerBoard);
  // Two conversions for the oversampled input, two for the wide counter, none for the byte.
  MeasureGroupAddA(card, Input(0), {.oversamplingExponent = 1});
  MeasureGroupAddA(card, Input(0, InputSource::kCounter), kBipolar);
  MeasureGroupAddA(card, Input(0, InputSource::kDigitalByte), kBipolar);

  // At 1000 scans a second the 4 conversions have 250000 ns each; the delay is 2000 ns less,
  // 248000, and the real one is held at 102300. At 200000 scans the share is 1250 ns, too little
  // for that, and the delay is the minimum of 300.
  for (const auto& [rate, trace] :
       {std::pair{1000, "248000 ns (real: 102300) "}, std::pair{200'000, "300 ns (real: 300) "}}) {
    SampleRateSet(card, rate);
    MeasureStart(card);
    EXPECT_EQ(machine.traces.Lines().back(), std::string("[ADAPTER0] AD-EOC-Delay ") + trace);
  }
}

TEST_F(Acquisition, FitsTheSoftwareAdBlockIntoTheKernelsBuffer) {
  struct Case {
    int32_t size;
    int32_t wordsPerScan;
    int32_t block;
  };
  Open(sim::kFenn);
  // The block comes out as a power of two of at least 2. Size 4 with 3 words makes 12, doubled 24,
  // and so 32; 21 with 3 makes 126, and so 128. Zero words count as one, so 4 gives 8. A product
  // that is too large gets a smaller block, as 256 with 3 gets 32. In the last row the product
  // exceeds 32 bits.
  for (const Case& row :
       {Case{4, 3, 32}, Case{256, 3, 32}, Case{21, 3, 128}, Case{4, 0, 8}, Case{256, 0, 128},
        Case{1, 200, 2}, Case{0, 3, 2}, Case{INT32_MAX, 0x7FFFFF, 2}}) {
    // The card itself tells the words per scan, in answer to the query that precedes the block
    // size.
    board->AnswerNext({116, 19}, {row.wordsPerScan});
    EXPECT_TRUE(SoftwareAdSizeSend(card, row.size));
    EXPECT_THAT(board->TakeLog(), ElementsAre(Sent({116, 19}), Sent({116, 17}, {row.block})));
  }
}

TEST_F(Acquisition, UsesSoftwareAdWhenAskedOrWhenATervanoScanIsTooLong) {
  Open(sim::kTervano);
  // Exponent 8 means 256 conversions for one input, which makes the scan too long for this card.
  // The same group on the next card needs no software mode until it is asked for.
  MeasureGroupAddA(card, Input(0), {.oversamplingExponent = 8});
  Forget();
  EXPECT_EQ(ConfigMeasure(card), CardResult::kOk);
  EXPECT_THAT(board->Log(), ElementsAre(Sent({116, 16}), Sent({116, 19}), Sent({116, 17}, {256}),
                                        Sent({115, 4})));
  EXPECT_THAT(machine.traces.Lines(), ElementsAre("[ADAPTER0] enable software ad mode"));

  Open(sim::kFenn);
  MeasureGroupAddA(card, Input(0), {.oversamplingExponent = 8});
  Forget();
  ConfigMeasure(card);
  SoftwareAdEnable(card);
  SoftwareAdSizeSet(card, 4);
  // When the block size is refused, the configuration stops there, and the log shows no {115, 4}
  // after it.
  board->Fail(Fault::kRefuse, {.only = sim::Command{116, 17}});
  EXPECT_EQ(ConfigMeasure(card), CardResult::kFailure);
  MeasureReset(card);
  // The reset has also switched the software mode off, so the plain command goes out alone.
  ConfigMeasure(card);
  EXPECT_THAT(board->Log(), ElementsAre(Sent({115, 4}), Sent({116, 16}), Sent({116, 19}),
                                        Sent({116, 17}, {8}), Sent({116, 2}), Sent({115, 4})));
}

TEST_F(Acquisition, ShowsARefusedConfiguration) {
  Open(sim::kFenn);
  // The first answer word is fine here; the second must be zero too, and its value appears in the
  // message.
  board->AnswerNext({115, 4}, {0, 0x2A});
  EXPECT_EQ(ConfigMeasure(card), CardResult::kFailure);
  EXPECT_THAT(machine.messageBoxes.Texts(),
              ElementsAre("Fehler: ConfigMeasure (InitBurst) lieferte keine Null als zweiten Wert, "
                          "sondern 0x0000002A"));
}

TEST_F(Acquisition, KeepsTheConfiguredMarkOnTheCard) {
  Open(sim::kFenn);
  EXPECT_TRUE(SetMeasureConfigured(card));
  CardClose(card);
  // A closed card cannot be asked, so the answer is no, although the mark is still set on the
  // card.
  EXPECT_FALSE(IsMeasureConfigured(card));
  CardOpen(card);
  EXPECT_TRUE(IsMeasureConfigured(card));
  EXPECT_TRUE(ClearMeasureConfigured(card));
  EXPECT_FALSE(IsMeasureConfigured(card));
}

TEST_F(Acquisition, SendsARestrictedCardOnlyThePreparation) {
  Open(sim::kRestricted);
  EXPECT_EQ(MeasureConfigPrepare(card), 0);
  // On this card the configuration and the reset report success without sending a command.
  EXPECT_EQ(ConfigMeasure(card), CardResult::kOk);
  EXPECT_TRUE(MeasureReset(card));
  EXPECT_THAT(board->Log(), ElementsAre(Sent({115, 9})));
}

TEST_F(Acquisition, LeavesTheAnswersOfAnotherUserInTheQueue) {
  Open(sim::kFenn);
  board->SetFlag(sim::HostFlag::kLocked);
  board->LeaveUnread({1, 2});
  // The stop cannot get the lock. It must then leave the queue alone, since the unread words
  // belong to whoever holds the lock.
  EXPECT_FALSE(MeasureStop(card));
  EXPECT_EQ(board->UnreadWords(), 2);
}

}  // namespace
}  // namespace kx9::driver
