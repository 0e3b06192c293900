// Host commands, with a card that answers and with one that does not.
#include "kx9series/card/protocol.h"

#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::Fault;
using sim::HostFlag;
using sim::ReadsParameter;
using sim::WritesParameter;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr DspWord kUntouched = 0x777;

class Protocol : public CardLayerTest {
 protected:
  // The next command works, and gets its own answer.
  void ExpectInStep() {
    card.parameters.Set(200, 0x1234);
    EXPECT_EQ(SendForAnswer(0, command::kReadParameter, Words(200)), 0x1234);
    EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
  }

  sim::Card& card = PlugAndOpen();
  TDSP56301_PCIAdapter& adapter = *AdapterOf(0);
};

TEST_F(Protocol, ACommandRunsUnderTheLockAndItsAnswerIsSignExtended) {
  card.AnswerNext({115, 1}, {0x800001, 9, 9, 9, 9, 9, 9, 9, 9});
  EXPECT_EQ(SendForAnswer(0, command::kMemoryMap, Words(1, 2, 3, 4, 5, -1)), -0x7FFFFF);
  EXPECT_EQ(card.LastCommandVector(), 0xE7u);
  EXPECT_TRUE(card.Log().back().locked);
  EXPECT_THAT(card.TakeLog(), ElementsAre(sim::Sent({115, 1}, {1, 2, 3, 4, 5, 0xFFFFFF})));
  EXPECT_EQ(card.UnreadWords(), 8) << "the system commands do not settle";
  EXPECT_TRUE(CardLockTest(0));
  EXPECT_EQ(card.UnreadWords(), 2);
  adapter.FlushReceiveFifo();

  card.AnswerNext({66}, {1, 9, 9, 9, 9, 9, 9, 9, 9});
  EXPECT_EQ(SendForAnswer(0, command::kReadParameter, Words(0)), 1);
  EXPECT_EQ(card.UnreadWords(), 0) << "all others drop what is left over";
  EXPECT_THAT(machine.traces.Lines(), IsEmpty());
}

TEST_F(Protocol, ABlockReadCostsOneRegisterAccessForEachWord) {
  const auto cost = [&](size_t count) {
    std::vector<DspWord> words(count);
    const int64_t before = card.RegisterAccesses();
    EXPECT_EQ(ExecuteCommand(adapter, command::kReadFlash, Words(0xD01000, count), words),
              Status::kOk);
    return card.RegisterAccesses() - before;
  };
  EXPECT_EQ(cost(1001) - cost(1), 1000);
}

TEST_F(Protocol, AHeldLockIsRefusedAtOnceAndLeftToItsHolder) {
  card.SetFlag(HostFlag::kLocked);
  DspWord words[4] = {};
  EXPECT_EQ(ExecuteCommand(adapter, command::kCardRevision, {}, words), Status::kNotOpen);
  EXPECT_EQ(machine.traces.Lines().back(), "Lock failed");
  EXPECT_EQ(ExecuteCommandVariable(adapter, command::kKernelVersion, {}, words).status,
            Status::kNotOpen);
  EXPECT_EQ(ExecuteCommandCounted(adapter, command::kAcquisitionData, Words(1), words).status,
            Status::kBusy);
  EXPECT_FALSE(CardLockTest(0));

  EXPECT_EQ(ElapsedMs(), 0);
  EXPECT_THAT(card.Log(), IsEmpty());
  EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));
  card.SetFlag(HostFlag::kLocked, false);
  ExpectInStep();
}

TEST_F(Protocol, ASilentCardTimesOutAndWorksAgainOnceItAnswers) {
  card.Fail(Fault::kSilent);
  DspWord value = kUntouched;
  EXPECT_EQ(ReadDspParameter(adapter, 9, value), Status::kTimeout);
  EXPECT_EQ(value, kUntouched);
  EXPECT_NEAR(ElapsedMs(), 3000, 100);
  EXPECT_THAT(machine.traces.Lines(),
              ElementsAre("[ADAPTER0]::", "    InterruptVector=66", "    InterruptCommand=-1",
                          "    CommandOutLength=1", "    CommandInLength=1", std::string(31, '-')));

  card.Recover();
  card.LeaveUnread({0xBAD});  // The answer that we gave up on.
  ExpectInStep();
}

TEST_F(Protocol, ACommandWordWithoutAVectorIsNotSent) {
  const AdapterLock lock(adapter);
  EXPECT_EQ(ExchangeWords(adapter, {.word = 5}, Words(1), {}), Status::kTransferFailed);
  EXPECT_THAT(card.Log(), IsEmpty());
  EXPECT_THAT(machine.traces.Lines(), testing::Contains("    InterruptCommand=5"));
}

TEST_F(Protocol, ARestrictedCardAnswersZerosForWhatItLacks) {
  struct Case {
    DspCommand command;
    bool withheldWithSmallBuffers;
    bool withheldWithLargeBuffers = false;
  };
  constexpr Case kCases[] = {
      {{114}, true, true}, {{116, 2}, true, true}, {{117, 2}, true, true}, {{87}, false},
      {{88}, true},        {{94}, true},           {{95}, false},          {{103}, false},
      {{104}, true},       {{105}, true},          {{106}, false},         {{107}, true},
      {{110}, true},       {{111}, false},         {{118, 1}, true},       {{119, 3}, false},
      {{115, 9}, true},    {{115, 10}, false},
  };
  // With the lock held, a command that is meant for the card fails without reaching it.
  card.SetFlag(HostFlag::kLocked);
  CardSettings(0).restricted = true;
  for (const bool large : {false, true}) {
    CardSettings(0).largeBuffers = large;
    for (const Case& row : kCases) {
      DspWord answer = kUntouched;
      const bool withheld = ExecuteCommand(adapter, row.command, {}, {&answer, 1}) == Status::kOk;
      EXPECT_EQ(withheld, large ? row.withheldWithLargeBuffers : row.withheldWithSmallBuffers)
          << row.command.vector << '/' << row.command.word << ' ' << large;
      EXPECT_EQ(answer, withheld ? 0 : kUntouched);
    }
  }
}

TEST_F(Protocol, ACountedAnswerIsAsLongAsTheCountTimesTheFactorOrElseTheFirstWord) {
  for (const auto& [firstWord, factor] : {std::pair{2, 0}, {1, 2}}) {
    std::vector<DspWord> words(5, kUntouched);
    card.AnswerNext({91}, {2, 10, 11, 12, -13});
    EXPECT_THAT(
        ExecuteCommandCounted(adapter, command::kRealtimeData, Words(firstWord), words, factor),
        FieldsAre(Status::kOk, 2));
    EXPECT_THAT(words, ElementsAre(10, 11, 12, -13, kUntouched));
  }
  EXPECT_EQ(ExecuteCommandCounted(adapter, command::kRealtimeData, {}, {}).status,
            Status::kBadArgument);
}

TEST_F(Protocol, ACardThatVanishesInsideABlockDeliversNoValues) {
  std::vector<DspWord> words(4);
  const auto read = [&] {
    card.AnswerNext({91}, {2, 10, 11, -1, -1});
    return ExecuteCommandCounted(adapter, command::kRealtimeData, Words(2), words).status;
  };
  EXPECT_EQ(read(), Status::kOk);
  card.Registers().wordsUntilVanishing = 3;
  EXPECT_EQ(read(), Status::kTransferFailed);
}

TEST_F(Protocol, AnAnswerThatDoesNotFitIsDrainedAndFails) {
  const sim::Words answers[] = {
      {3, 1, 2, 3},                              // One too many.
      {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2},  // More than one flush takes.
      {0x7FFFFF, 1},                             // A count that is a lie.
      {-1},
  };
  for (const sim::Words& answer : answers) {
    SCOPED_TRACE(answer.front());
    std::vector<DspWord> words(3, kUntouched);
    const WordsIn room = std::span(words).first(2);
    card.AnswerNext({115, 3}, answer);
    EXPECT_EQ(ExecuteCommandVariable(adapter, command::kKernelVersion, {}, room).status,
              Status::kTransferFailed);
    ExpectInStep();

    card.AnswerNext({81}, answer);
    EXPECT_EQ(ExecuteCommandCounted(adapter, command::kAcquisitionData, Words(1), room).status,
              Status::kTransferFailed);
    EXPECT_EQ(machine.traces.Lines().end()[-6], "[ADAPTER0]::C2:");
    ExpectInStep();
    EXPECT_EQ(words.back(), kUntouched);
  }
}

TEST_F(Protocol, AnAnswerWithoutEndIsGivenUpAndPassesForNoOther) {
  card.wordTime = std::chrono::milliseconds(10);
  card.Fail(Fault::kWrongCount, {.times = 1, .count = 1000});
  DspWord word = kUntouched;
  EXPECT_EQ(ExecuteCommandVariable(adapter, command::kKernelVersion, {}, {&word, 1}).status,
            Status::kTransferFailed);
  EXPECT_NEAR(ElapsedMs(), 3000, 150);

  card.TakeLog();
  EXPECT_EQ(ReadDspParameter(adapter, 200, word), Status::kTimeout);
  EXPECT_THAT(card.Log(), IsEmpty());
  ExpectInStep();
}

TEST_F(Protocol, AParameterBitIsWrittenOnlyWhenItDiffersAndThenReadBack) {
  card.parameters.Set(2, 0x80001);
  EXPECT_EQ(SetDspParameterBit(adapter, 2, 19), Status::kOk);
  EXPECT_THAT(card.TakeLog(), ElementsAre(ReadsParameter(2)));
  EXPECT_EQ(ClearDspParameterBit(adapter, 2, 19), Status::kOk);
  EXPECT_THAT(card.TakeLog(),
              ElementsAre(ReadsParameter(2), WritesParameter(2, 1), ReadsParameter(2)));

  card.AnswerNext({67}, {0});  // Confirmed, but without effect.
  EXPECT_EQ(SetDspParameterBit(adapter, 2, 23), Status::kBusy);
  card.Fail(Fault::kRefuse, {.only = sim::Command{67}});
  EXPECT_EQ(SetDspParameterBit(adapter, 2, 23), Status::kBusy);
  EXPECT_EQ(WriteDspParameter(adapter, 2, 0), Status::kNotConfirmed);
}

}  // namespace
}  // namespace kx9::driver
