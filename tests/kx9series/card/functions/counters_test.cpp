// Counters and encoders on the three families of cards.
#include "kx9series/card/functions/counters.h"

#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using enum CounterMode;

// The tests set up counters and encoders on the three families and compare the parameter writes,
// in order, with what each family needs. A counter number selects a bank and a bit within it, and
// the mode decides which parameters follow. SetUpWrites fills the parameters with a known value
// first, so both setting and clearing a bit can be seen. Later tests refuse single writes, join
// counts from their words and set up SSI. This set-up serves as the encoder case that includes a
// software reset.
constexpr CounterSetup kResetEncoder{
    .mode = kEncoder, .edge = true, .softwareReset = true, .hardwareResetEdge = true};

class Counters : public FunctionTest {
 protected:
  // What a set-up writes when all the counters' parameters hold `before`.
  Writes SetUpWrites(int counter, const CounterSetup& setup, int32_t before = 0) {
    // Filled with zeros, the writes show the bits that are set; filled with ones, those that are
    // cleared.
    for (const int number : {2, 64, 65, 69, 70, 71, 72, 74, 176, 177, 181, 182}) {
      board->parameters.Set(number, before);
    }
    // Drops what came before, so that the result holds the writes of this set-up alone.
    Forget();
    EXPECT_EQ(CounterModeSet(card, counter, setup), CardResult::kOk);
    return TakeWrites();
  }
};

TEST_F(Counters, SetsUpTheFirstBank) {
  Open(sim::kRestricted);
  // Counter 3 owns bit 3, hence the value 8. The preset of 9 does not appear, because a period
  // measurement has no use for it.
  EXPECT_EQ(SetUpWrites(3, {.mode = kPeriod, .preset = 9, .edge = true, .enable = true}),
            (Writes{{66, 8}, {67, 1}, {64, 0}, {65, 8}, {70, 8}, {69, 8}}));
  // Bit 7 is cleared and its neighbours stay, so 0xFF becomes 0x7F. The preset goes to 81 plus
  // twice the counter number, here 95.
  EXPECT_EQ(SetUpWrites(7, {.mode = kPulses, .preset = 9}, 0xFF),
            (Writes{{66, 0x80}, {67, 1}, {64, 0x7F}, {65, 0x7F}, {70, 0x7F}, {95, 9}}));
  EXPECT_EQ(SetUpWrites(2, kResetEncoder),
            (Writes{{70, 4}, {66, 4}, {67, 1}, {72, 4}, {71, 4}, {74, 0x20}}));
  EXPECT_EQ(SetUpWrites(2, {.mode = kEncoder, .hardwareReset = true, .interpolation = 1}, 0xFF),
            (Writes{{70, 0xFB}, {72, 0xFB}, {71, 0xFB}, {74, 0xDF}}));
  EXPECT_EQ(SetUpWrites(16, {.mode = kEncoder}).back(), std::pair(74, 0));
  // This mode needs no write on this card and still succeeds, whereas SSI and counter 32 below
  // fail.
  EXPECT_EQ(SetUpWrites(0, {.mode = kUpDown}), Writes{});
  EXPECT_EQ(CounterModeSet(card, 0, {.mode = kSsi}), CardResult::kFailure);
  EXPECT_EQ(CounterModeSet(card, 32, {}), CardResult::kFailure);

  CardSettings(card).counters32Bit = true;
  // A 32-bit preset does not fit one 24-bit word, so it goes to the same parameter twice: first
  // the low 24 bits, 0x654321, then the top byte, 0x87.
  EXPECT_EQ(SetUpWrites(0, {.mode = kPulses, .preset = static_cast<int32_t>(0x87654321)}),
            (Writes{{66, 1}, {67, 1}, {64, 0}, {65, 0}, {70, 0}, {81, 0x654321}, {81, 0x87}}));
  EXPECT_EQ(SetUpWrites(0, {.mode = kFrequency, .resolution = 2}),
            (Writes{{66, 1}, {67, 1}, {64, 1}, {65, 0}, {70, 0}, {81, 2}, {81, 2}}));
}

TEST_F(Counters, SetsUpTheSecondBankOfEachTervanoOnItsOwn) {
  Open(sim::kTervano);
  // Counter 4 is the last of the first bank. Counters 5 to 7 use the second bank with bits counted
  // from 0 again, so counter 7 has the value 4.
  EXPECT_EQ(SetUpWrites(4, {.mode = kPulseWidth}),
            (Writes{{66, 0x10}, {67, 1}, {64, 0x10}, {65, 0x10}, {70, 0}}));
  EXPECT_EQ(SetUpWrites(7, {.mode = kFrequency, .resolution = 3, .enable = true}),
            (Writes{{176, 4}, {177, 0}, {182, 0}, {85, 3}, {181, 4}}));
  EXPECT_EQ(SetUpWrites(5, kResetEncoder),
            (Writes{{182, 1}, {178, 1}, {179, 1}, {184, 1}, {183, 1}, {186, 2}}));
  // The parameters were just filled with zeros, yet the bits of counter 5 are still in these
  // values: 3 is 1 for counter 5 and 2 for counter 6. So the second bank is built from the
  // driver's own record and not from what the card holds.
  EXPECT_EQ(SetUpWrites(6, {.mode = kEncoder, .interpolation = 1}),
            (Writes{{182, 1}, {184, 3}, {183, 1}, {186, 6}}));

  // A newly opened card starts with an empty record, so the same set-up now writes just the bits
  // of counter 6.
  Open(sim::kTervano);
  EXPECT_EQ(SetUpWrites(6, {.mode = kEncoder, .interpolation = 1}),
            (Writes{{182, 0}, {184, 2}, {183, 0}, {186, 4}}));
}

TEST_F(Counters, KnowsWideCountersOfTheSecondBankByTheirExtension) {
  Open(sim::kTervano);
  // The extension decides whether a count of the second bank takes two words; the counter set-up
  // must follow the change for it to take effect.
  for (const auto& [extension, twoWords] : {std::pair{0x0158F4, true}, std::pair{0x4804, false}}) {
    CardSettings(card).digitalExtension = extension;
    CounterModeSet(card, 5, {});
    EXPECT_EQ(Card(card).functions.CounterHasTwoWords(5), twoWords);
  }
}

TEST_F(Counters, SetsUpTheTwoCountersOfAnOlderModel) {
  Open(sim::kFenn);
  EXPECT_EQ(SetUpWrites(0, {.mode = kFrequency, .resolution = 2, .edge = true}),
            (Writes{{2, 0x2800}, {64, 0}, {81, 2}}));
  // Starting from all ones shows what is cleared: 0x2800 in parameter 2 and 0x80 in parameter 64.
  EXPECT_EQ(SetUpWrites(0, {.mode = kPeriod}, 0xFFFFFF), (Writes{{2, 0xFFD7FF}, {64, 0xFFFF7F}}));
  EXPECT_EQ(SetUpWrites(0, {.mode = kUpDown, .preset = 5}), (Writes{{2, 0}, {64, 0x80}, {81, 5}}));
  EXPECT_EQ(SetUpWrites(1, {.mode = kUpDown, .preset = 5}), (Writes{{64, 0x8800}, {83, 5}}));
  EXPECT_EQ(SetUpWrites(1, {.mode = kPulseWidth, .edge = true}, 0xFFFFFF),
            (Writes{{64, 0xFF37FF}}));
  CounterModeSet(card, 1, {});
  EXPECT_THAT(board->Log().front(), Sent({109}, {22, 0}));
  // Outside the encoder mode this model knows just counters 0 and 1.
  EXPECT_EQ(CounterModeSet(card, 2, {}), CardResult::kFailure);

  Open(sim::kNewerBoard);
  // The newer board takes the preset in two words, 0x345678 and then 0x12, and needs a write to 67
  // after them.
  EXPECT_EQ(SetUpWrites(0, {.preset = 0x12345678}),
            (Writes{{2, 0}, {64, 0}, {81, 0x345678}, {81, 0x12}, {67, 1}}));
}

TEST_F(Counters, FindsTheEncodersOfAnOlderModel) {
  // For counters 1 to 6: the encoder that is set up, '-' for nothing to do, 'x' for a failure.
  struct Case {
    int32_t boardType;
    int32_t firmware;
    bool largeBuffers;
    std::string outcomes;
  };
  Open(sim::kFenn);
  // Large buffers move the encoders up by one counter, so counter 1 then fails. Board type 194 has
  // a second encoder from firmware 0x90001 on, and one revision below that it behaves like type 1.
  // The last row lies one revision below the first and has no encoder at all.
  for (const Case& row : {Case{1, 0x21118, false, "0-xxxx"}, Case{1, 0x90001, true, "x0-xxx"},
                          Case{194, 0x90001, false, "01--xx"}, Case{194, 0x90001, true, "x01--x"},
                          Case{194, 0x90000, true, "x0-xxx"}, Case{1, 0x21117, false, "xxxxxx"}}) {
    CardSettings(card).boardType = row.boardType;
    CardSettings(card).firmwareRevision = row.firmware;
    CardSettings(card).largeBuffers = row.largeBuffers;
    std::string outcomes;
    for (int counter = 1; counter <= 6; ++counter) {
      const bool ok = CounterModeSet(card, counter, {.mode = kEncoder}) == CardResult::kOk;
      const Writes writes = TakeWrites();
      // The first write tells the encoders apart: parameter 74 belongs to encoder 0, and another
      // parameter means encoder 1. Success without a write is a counter with nothing to set up.
      outcomes += !ok ? 'x' : writes.empty() ? '-' : writes.front().first == 74 ? '0' : '1';
    }
    EXPECT_EQ(outcomes, row.outcomes);
  }
}

TEST_F(Counters, ConfiguresAndResetsTheEncodersOfAnOlderModel) {
  Open(sim::kFenn);
  CounterModeSet(card, 2, kResetEncoder);
  EXPECT_THAT(board->TakeLog(),
              ElementsAre(Sent({109}, {19, 0}), Sent({109}, {20, 0}), Sent({109}, {21, 0}),
                          sim::ReadsParameter(74), sim::WritesParameter(74, 0xF8),
                          sim::WritesParameter(85, 0)));
  EXPECT_EQ(static_cast<int>(HsCounterConfigure(card, 2, {})), -99);
  EXPECT_EQ(static_cast<int>(CounterStrobe(card, 1, 16)), -1);
  EXPECT_EQ(TakeWrites(), (Writes{{83, 0}}));

  Open(sim::kNewerBoard);
  EXPECT_EQ(SetUpWrites(3, kResetEncoder),
            (Writes{{72, 0x3E}, {66, 32}, {67, 32}, {67, 32}, {67, 32}}));
  // From all ones this clears 0x7C in parameter 74 and leaves the other bits, which gives
  // 0xFFFF83.
  EXPECT_EQ(SetUpWrites(2, {.mode = kEncoder, .hardwareReset = true, .interpolation = 2}, 0xFFFFFF),
            (Writes{{74, 0xFFFF83}}));
}

TEST_F(Counters, ReportsAnyWriteThatIsRefused) {
  for (const sim::CardModel& model : {sim::kRestricted, sim::kTervano, sim::kNewerBoard}) {
    Open(model);
    for (const auto& [counter, setup] :
         {std::pair{0, CounterSetup{.enable = true}}, std::pair{3, kResetEncoder},
          std::pair{model.IsTervano() ? 5 : 2, kResetEncoder}}) {
      // A clean run counts the writes first. The loop then refuses the first, the second and so
      // on, one per set-up, so a write whose result is ignored is found by its position.
      const int writes = SetUpWrites(counter, setup).size();
      for (int refused = 0; refused < writes; ++refused) {
        board->Fail(Fault::kRefuse, {.after = refused, .times = 1, .only = sim::Command{67}});
        EXPECT_EQ(CounterModeSet(card, counter, setup), CardResult::kFailure)
            << model << ", counter " << counter << ", write " << refused;
      }
    }
  }
}

TEST_F(Counters, ReadsCountsOfOneAndOfTwoWords) {
  Open(sim::kFenn);
  board->inputs.SetCount(1, 0xFFFFFE);
  // A count is a signed 24-bit word, so 0xFFFFFE must come out as -2 and not as 16777214.
  EXPECT_EQ(CounterValueGet(card, 1), -2);
  EXPECT_EQ(CounterValueGet(card, 32), std::nullopt);

  Open(sim::kNewerBoard);
  board->AnswerNext({106}, {0x000012, 0x003456});
  // Each word carries 16 bits of the count. Normally the first is the low half: 0x0012 below
  // 0x3456 gives 0x34560012.
  EXPECT_EQ(CounterValueGet(card, 0), 0x34560012);
  board->AnswerNext({106}, {0x800012, 0x003456});
  // The top bit of the first word marks the opposite order. The first word is then the high half,
  // and the mark itself is dropped: 0x0012 above 0x3456.
  EXPECT_EQ(CounterValueGet(card, 0), 0x00123456);
}

TEST_F(Counters, SetsUpSsiAndTimeStamps) {
  Open(sim::kFenn);
  EXPECT_EQ(CounterClockDividerSet(card, 0), CardResult::kRejected);
  // The largest divider is 23, and it is sent unchanged; 0 and 24 are rejected and write nothing.
  EXPECT_EQ(CounterClockDividerSet(card, 24), CardResult::kRejected);
  CounterClockDividerSet(card, 23);
  board->parameters.Set(71, 0xFFFFFF);
  CounterControlSet(card, {.edge = 1, .mode = 2});
  CounterControlSet(card, {.latch = false, .edge = 1, .select = true, .mode = 3});
  TimeStampDirectionSet(card, 3, true);

  // The first two values for 71 differ in bit 10 alone, 0x35 against 0x31 in the middle byte. The
  // direction of counter 3 is its own bit, 8, in parameter 79.
  EXPECT_EQ(TakeWrites(),
            (Writes{{76, 23}, {71, 0xFF35FF}, {71, 0xFF31FF}, {71, 0xFFC3FF}, {79, 8}}));
}

}  // namespace
}  // namespace kx9::driver
