// Fetching and unpacking what a card has measured.
#include "kx9series/card/functions/readout.h"

#include "kx9series/card/functions/acquisition.h"
#include "kx9series/card/functions/counters.h"
#include "kx9series/card/functions/realtime_readout.h"
#include "sim/windows/allocation_counter.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using sim::RisingCount;
using sim::StaircaseCode;
using testing::Each;
using Values = std::vector<int32_t>;

// Several times what is unpacked in one go.
constexpr int32_t kScans = 1500;
// A pattern that stands for a value nobody wrote, so that even a write of zeros would be noticed.
constexpr int32_t kUntouched = 0x5A5A5A5A;

class Readout : public FunctionTest {
 protected:
  // `scanAt` gives the values of the scan with a number.
  template <typename Read, typename Scan>
  void ExpectScans(Read read, Scan scanAt) {
    Values expected;
    for (int scan = 0; scan < kScans; ++scan) {
      // The scans may hold int64_t so that 0x89ABCDEF fits without narrowing. It becomes the
      // negative int32_t with the same bits here, as it does in the buffer of the reading
      // function.
      for (const auto value : scanAt(scan)) expected.push_back(value);
    }
    Values values(expected.size());
    // The reading functions return the number of values in a scan, not the total: three inputs
    // over 1500 scans give 3.
    EXPECT_EQ(read(card, values, kScans), std::ssize(values) / kScans);
    EXPECT_EQ(values, expected);
  }

  void AddAnalogInputs(int count) {
    for (int channel = 0; channel < count; ++channel) {
      MeasureGroupAddA(card, Input(channel), kBipolar);
    }
  }

  void AddWideCounter(int counter, uint32_t count) {
    board->inputs.SetCount(counter, count);
    // Without this call the counter counts as never set up, and its two words would not be joined.
    CounterModeSet(card, counter, {});
    // A Tervano takes counters in group C, other cards in group A. The choice goes through one
    // pointer, so both functions must keep the same signature.
    const auto add = CardSettings(card).IsTervanoModel() ? MeasureGroupAddC : MeasureGroupAddA;
    add(card, Input(counter, InputSource::kCounter), kBipolar);
  }

  void OpenTervanoWithWideCounters(int32_t firmware) {
    sim::CardModel model = sim::kTervano;
    model.extensions |= sim::CardModel::kCounters32Bit;
    model.firmware = firmware;
    Open(model);
  }
};

TEST_F(Readout, DeliversOneWordScans) {
  Open(sim::kFenn);
  AddAnalogInputs(2);
  MeasureGroupAddA(card, Input(1, InputSource::kCounter), kBipolar);
  MeasureStart(card);
  Forget();
  ExpectScans(AdDataRead, [](int scan) {
    return std::array<int64_t, 3>{StaircaseCode(0, scan), StaircaseCode(1, scan),
                                  RisingCount(1, scan)};
  });
  // A single command fetches all scans, however many pieces the unpacking takes.
  EXPECT_THAT(board->Log(), ElementsAre(Sent({81}, {kScans})));
}

TEST_F(Readout, JoinsTheWordsOfWideCountersInEitherOrder) {
  for (const bool highHalfFirst : {false, true}) {
    Open(sim::kNewerBoard);
    board->frontEnd.highHalfFirst = highHalfFirst;
    AddWideCounter(0, 0x89ABCDEF);
    AddAnalogInputs(1);
    // Of a counter that was never set up, the first word counts.
    board->inputs.SetCount(1, 0x00120034);
    MeasureGroupAddA(card, Input(1, InputSource::kCounter), kBipolar);
    MeasureStart(card);
    ExpectScans(AdDataRead, [&](int scan) {
      // The halves of 0x00120034 are 0x0034 and 0x0012. The high one arrives as the 24-bit word
      // 0x800012, with its top bit set, and sign extension turns that into 0xFF800012.
      return std::array<int64_t, 3>{0x89ABCDEF, StaircaseCode(0, scan),
                                    highHalfFirst ? 0xFF800012 : 0x34};
    });
  }
}

TEST_F(Readout, JoinsEveryWideCounterOfATervano) {
  for (const int32_t firmware : {0x90000, 0x90001}) {
    OpenTervanoWithWideCounters(firmware);
    AddAnalogInputs(1);
    AddWideCounter(0, 0x11112222);
    AddWideCounter(1, 0x33334444);
    MeasureStart(card);
    // Up to firmware 0x90000 just the low 16 bits arrive, so 0x11112222 is read as 0x2222. From
    // 0x90001 on the count is whole.
    const int32_t delivered = firmware > 0x90000 ? ~0 : 0xFFFF;
    ExpectScans(AdDataRead, [&](int scan) {
      return std::array{StaircaseCode(0, scan), 0x11112222 & delivered, 0x33334444 & delivered};
    });
  }
}

TEST_F(Readout, PutsFourBlocksBackInTheOrderOfTheirGroups) {
  Open(sim::kTervano);
  AddAnalogInputs(2);
  MeasureGroupAddB(card, Input(0), kBipolar);
  for (const int channel : {16, 17, 18}) MeasureGroupAddA(card, Input(channel), kBipolar);
  MeasureGroupAddB(card, Input(16), kBipolar);
  MeasureStart(card);
  ExpectScans(AdDataRead, [](int scan) {
    Values values;
    // The simulated inputs are numbered by block: B channel 0 is input 16, A channel 16 is input
    // 32 and B channel 16 is input 48. The blocks hold 2, 1, 3 and 1 channels, so a mix-up of
    // their lengths would show.
    for (const int input : {0, 1, 16, 32, 33, 34, 48}) values.push_back(StaircaseCode(input, scan));
    return values;
  });
}

TEST_F(Readout, JoinsAWideCounterAmongFourBlocks) {
  OpenTervanoWithWideCounters(0x90001);
  AddAnalogInputs(1);
  AddWideCounter(1, 0x11112222);
  MeasureGroupAddB(card, Input(0), kBipolar);
  MeasureGroupAddA(card, Input(16), kBipolar);
  MeasureStart(card);
  // The counter was added second and comes second, although it went through group C and the analog
  // inputs around it through A and B.
  ExpectScans(AdDataRead, [](int scan) {
    return std::array{StaircaseCode(0, scan), 0x11112222, StaircaseCode(16, scan),
                      StaircaseCode(32, scan)};
  });
}

TEST_F(Readout, JoinsTheWordsOfARealtimeCounterWhereverItStandsInTheScan) {
  Open(sim::kNewerBoard);
  board->inputs.SetCount(2, 0x12345678);
  board->inputs.SetCount(0, 0x0BCDEF01);
  CounterModeSet(card, 2, {.mode = CounterMode::kEncoder});
  RealtimeFunctionAdd(card, Input(2));
  // This counter gets no CounterModeSet; its SSI source alone is enough for the two words to be
  // joined.
  RealtimeFunctionAdd(card, Input(0, InputSource::kSsiCounter));
  RealtimeStart(card);
  ExpectScans(RealtimeValuesGet, [](int) { return std::array{0x12345678, 0x0BCDEF01}; });
}

TEST_F(Readout, DeliversRealtimeResults) {
  for (const sim::CardModel& model : {sim::kFenn, sim::kNewerBoard}) {
    Open(model);
    // Both values have their top bit set. A card without 32-bit counters delivers 24 bits, and
    // 0x876543 is sign-extended to 0xFF876543.
    const uint32_t high = model.Has32BitCounters() ? 0x87654321 : 0xFF876543;
    board->inputs.SetCount(1, high);
    for (const int counter : {0, 1}) CounterModeSet(card, counter, {});
    Forget();
    for (const int counter : {0, 1}) RealtimeFunctionAdd(card, Input(counter));
    RealtimeRateSet(card, 1000);
    RealtimeStart(card);
    board->realtime.AddScans(kScans);

    const auto status = MeasureStatusGet(card, StatusSelector::kRealtime).value();
    EXPECT_EQ(status.available, kScans);
    ExpectScans(RealtimeValuesGet, [&](int scan) {
      return std::array{RisingCount(0, scan), high};
    });
    RealtimeStop(card);
    RealtimeFunctionsClear(card);
    Values values(2);
    // With the functions cleared a scan has no values, so the read is refused. The log below ends
    // with the clearing and shows no further fetch.
    EXPECT_EQ(RealtimeValuesGet(card, values, 1), std::nullopt);

    EXPECT_THAT(
        board->Log(),
        ElementsAre(Sent({118, 1}, {0, 0x200000, 4096, 2048}),
                    Sent({118, 1}, {1, 0x200000, 4096, 2048}),
                    Sent({118, 10}, {model.Has32BitCounters() ? 49999 : 39999}), Sent({118, 5}),
                    Sent({90}), Sent({91}, {kScans}), Sent({118, 6}), Sent({118, 2})));
  }
}

TEST_F(Readout, RefusesARealtimeRateThatNoDividerGives) {
  Open(sim::kFenn);
  // The divider has to fit 24 bits and be at least 1. This card's clock of 40 MHz gives 20,000,000
  // for a rate of 2, which is too large, and less than one tick for 100 MHz.
  for (const int32_t rate : {0, -1, 2, 100'000'000}) EXPECT_FALSE(RealtimeRateSet(card, rate));
  EXPECT_THAT(board->Log(), IsEmpty());
}

TEST_F(Readout, DeliversNothingWhenTheCountsDoNotFit) {
  Open(sim::kFenn);
  AddAnalogInputs(2);
  for (const int counter : {0, 1}) RealtimeFunctionAdd(card, Input(counter));
  MeasureStart(card);
  RealtimeStart(card);

  for (const auto read : {AdDataRead, RealtimeValuesGet}) {
    Values values(2 * 10, kUntouched);
    Forget();
    // The buffer holds 10 scans of two values. 11 scans would need 22, and INT32_MAX times two
    // overflows 32 bits, so the size must be checked without that product wrapping.
    for (const int32_t scans : {11, 0, -1, INT32_MAX}) {
      EXPECT_EQ(read(card, values, scans), std::nullopt) << scans;
    }
    EXPECT_THAT(board->Log(), IsEmpty());

    // Here the request is valid but the card answers with a wrong number of words. Nothing may
    // reach the buffer even then, and the next read must work again.
    for (const int32_t count : {0, 1, 3, 17, 1000, -1}) {
      board->Fail(Fault::kWrongCount, {.times = 1, .count = count});
      EXPECT_EQ(read(card, values, 10), std::nullopt) << count;
    }
    EXPECT_THAT(values, Each(kUntouched));
    EXPECT_EQ(read(card, values, 10), 2);
  }
}

TEST_F(Readout, AllocatesNothingWhileTheMeasurementRuns) {
  Open(sim::kFenn);
  AddAnalogInputs(3);
  RealtimeFunctionAdd(card, Input(0));
  MeasureStart(card);
  RealtimeStart(card);
  // Made before the counter below starts, as its own allocation would be counted otherwise. It has
  // room for 4096 scans of the three analog inputs.
  Values values(3 * 4096);

  const sim::AllocationCounter allocations;
  for (const int32_t scans : {1, 4096}) {
    EXPECT_TRUE(MeasureStatusGet(card, StatusSelector::kAcquisition));
    EXPECT_TRUE(AdDataRead(card, values, scans));
    EXPECT_TRUE(RealtimeValuesGet(card, values, scans));
  }
  EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(Readout, DecodesTheStatusWords) {
  Open(sim::kFenn);
  // Valid, active, block ready, overrun.
  const auto flagsOf = [&](StatusSelector selector, int32_t word) {
    board->AnswerNext({selector == StatusSelector::kRealtime ? 90 : 80}, {word, 77});
    const MeasureStatusRecord status = MeasureStatusGet(card, selector).value();
    EXPECT_EQ(status.available, 77);
    // Packs the flags into four bits, valid first: a status that is valid, active and overrun but
    // has no block ready is 0b1101.
    return status.valid << 3 | status.active << 2 | status.blockReady << 1 | status.overrun;
  };
  EXPECT_EQ(flagsOf(StatusSelector::kAcquisition, 0xA00000), 0b1101);
  EXPECT_EQ(flagsOf(StatusSelector::kAcquisition, 0x700000), 0b0011);
  // The realtime flags sit eight bits lower than those of the acquisition. The upper bits are set
  // here as well and must not change the result.
  EXPECT_EQ(flagsOf(StatusSelector::kRealtime, 0xF0A000), 0b1101);
  EXPECT_EQ(flagsOf(StatusSelector::kRealtime, 0x006000), 0b1011);

  // A card that goes round its buffer has no overrun to report.
  AddAnalogInputs(1);
  EXPECT_EQ(flagsOf(StatusSelector::kAcquisition, 0xA00000), 0b1100);

  board->AnswerNext({80}, {0x100000, 5});
  EXPECT_TRUE(AdStatusGet(card).valid);
  board->AnswerNext({80}, {0x800000, 0xFFFFFF});
  EXPECT_FALSE(AdStatusGet(card).valid);

  // This selector answers in both states, unlike the acquisition and realtime ones, which are
  // refused while the card is locked.
  for (const bool locked : {true, false}) {
    board->SetFlag(sim::HostFlag::kLocked, locked);
    EXPECT_EQ(MeasureStatusGet(card, StatusSelector::kAdapterLock)->adapterLocked, locked);
  }
}

TEST_F(Readout, UsesDmaWhereTheAdministratorAndTheDriverAllowIt) {
  Open(sim::kFenn);
  EXPECT_FALSE(DmaAvailable(card));
  machine.registry.SetInteger("EnableDMA", 1);
  // The registry value takes effect at once, without opening the card again.
  EXPECT_TRUE(DmaAvailable(card));

  AddAnalogInputs(2);
  EXPECT_EQ(DmaModeEnable(card), CardResult::kOk);
  MeasureStart(card);
  ExpectScans(DmaDataRead, [](int scan) {
    return std::array{StaircaseCode(0, scan), StaircaseCode(1, scan)};
  });

  Values values(2 * 10);
  EXPECT_EQ(DmaDataRead(card, values, 11), std::nullopt);
  machine.driver.FailNext(sim::Request::kRead, ERROR_GEN_FAILURE);
  EXPECT_EQ(DmaDataRead(card, values, 10), std::nullopt);

  Open(sim::kOldFirmware);
  // EnableDMA is still 1 at this point, so it is the card that rules DMA out.
  EXPECT_FALSE(DmaAvailable(card));
}

TEST_F(Readout, ConvertsASingleValue) {
  Open(sim::kFenn);
  board->inputs.SetVolts(3, -1.25);
  EXPECT_EQ(AdSingleRead(card, {.channel = 3, .configuration = 9, .gain = 2, .bipolar = true}),
            -262144);
  // The result does not matter here, just the words: gain 2 goes out as 64 and gain 5 as 128, so
  // the gain is translated and not sent as its number. An unset configuration is sent as 0.
  AdSingleRead(card, {.channel = 3, .gain = 5});
  EXPECT_THAT(board->Log(), ElementsAre(Sent({104}, {3, 64, 9}), Sent({104}, {3, 128, 0})));
}

}  // namespace
}  // namespace kx9::driver
