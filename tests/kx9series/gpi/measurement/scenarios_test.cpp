// From driver load to unload: every sample arrives once, in order, in its channel, as its voltage.

#include <tuple>

#include "tests/kx9series/gpi/measurement/measurement_test.h"
#include "tests/support/card_log.h"

namespace kx9::sim {
namespace {

using testing::Bool;
using testing::Combine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Values;
using testing::ValuesIn;

// The factor moves the three bytes at different speeds, by 1, 3 and 5 for each scan, so a swapped
// byte shows. The ports are 7 steps apart: at index 0 port 1 gives 0x071523. The product is cut to
// 24 bits after the multiplication.
uint32_t PortPattern(int port, int64_t index) { return (index + 7 * port) * 0x010305 & 0xFFFFFF; }

bool UsedDma(const Machine& machine) {
  // The driver's log is searched for kRead requests; a single one is enough to count as DMA.
  return std::ranges::count(machine.driver.Log(), Request::kRead, &LoggedRequest::request) != 0;
}

class EveryMode : public MeasurementTest,
                  public testing::WithParamInterface<std::tuple<CardModel, Mode, bool>> {};

TEST_P(EveryMode, DeliversAnalogDigitalAndCounterChannels) {
  const auto& [model, mode, dma] = GetParam();
  // The setting is stored before Install, so it is in place when the driver is loaded.
  machine.registry.SetInteger("EnableDMA", dma);
  Card& card = Install({model});
  for (const int port : {0, 1}) {
    card.inputs.ConnectPort(port,
                            [=](Instant instant) { return PortPattern(port, instant.index); });
  }

  // On two converters these inputs take turns between them, and bit 21 is on the second port.
  const std::vector<int> inputs =
      model.IsTervano() ? std::vector{3, 17, 33, 50} : std::vector{0, 3, 9, 15};
  std::vector<HostChannel> channels;
  for (const int input : inputs) channels.push_back({"Analog_In", input});
  channels.insert(
      channels.end(),
      {{"Digital_In_Bit", 21}, {"Digital_In_Byte", 1}, {"Digital_In_Word", 0}, {"Counter_In", 1}});
  HostInputGroup& group = diadem.AddInputGroup(mode, channels);
  const bool single = mode == Mode::kSingleValues;
  // Single values are fetched one scan at a time, so a short run will do. The other modes take
  // 2500, which is more than one block of 2048.
  const size_t count = group.valuesPerChannel = single ? 20 : 2500;

  Measure();

  // Single values are read directly and start at scan 0; an acquisition starts at scan 2 because
  // its first two are dropped.
  const int first = single ? 0 : kFirstAcquired;
  for (size_t i = 0; i < inputs.size(); ++i) {
    ExpectStaircase(group.Values(i), count, inputs[i], first);
  }
  // The channels are the four analog inputs at 0 to 3, the bit at 4, the byte at 5, the word at 6
  // and the counter at 7.
  ExpectRisingCount(group.Values(7), count, 1, first);

  // In blocks and files a digital channel is its whole port.
  const auto expectLines = [&](size_t channel, int firstLine, int lines) {
    SCOPED_TRACE(channels[channel].type);
    const int width = model.PortWidth();
    const bool whole = mode == Mode::kBlocks || mode == Mode::kToDisk;
    ExpectValues(group.Values(channel), count, [&](int64_t i) -> int32_t {
      const int32_t port = PortPattern(firstLine / width, first + i) & ((1 << width) - 1);
      return whole ? port << 8 >> 8 : port >> firstLine % width & ((1 << lines) - 1);
    });
  };
  expectLines(4, 21, 1);
  expectLines(5, 8, 8);
  expectLines(6, 0, 16);

  // DMA may be used just where it is enabled, the model has it and the mode is not single values.
  // A silent fall-back to words, or DMA where it was switched off, would fail here although the
  // values are right.
  EXPECT_EQ(UsedDma(machine), dma && model.dma && !single);
  EXPECT_FALSE(card.acquisition.IsRunning());
  diadem.Unload();
  // Unloading has to close every handle to the driver that loading and measuring opened.
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
}

// The product covers each analog model in four modes, with and without DMA. With an empty prefix,
// the generated name carries the model, the mode and the DMA flag, which keeps the names unique.
INSTANTIATE_TEST_SUITE_P(
    , EveryMode,
    Combine(ValuesIn(kAnalogModels),
            Values(Mode::kSingleValues, Mode::kBuffered, Mode::kToDisk, Mode::kBlocks), Bool()),
    [](const auto& info) {
      return std::string(std::get<CardModel>(info.param).label) +
             NameOf(std::get<Mode>(info.param)) + (std::get<bool>(info.param) ? "WithDma" : "");
    });

// With a firmware that fills both words of a count.
constexpr CardModel kTervanoWithWideCounters = [] {
  CardModel model = kTervano;
  model.label = "TervanoWithWideCounters";
  model.extensions |= CardModel::kCounters32Bit;
  model.firmware = 0x90001;
  return model;
}();

// Beyond 24 bits, so that a lost or misplaced half shows.
uint32_t LargeCount(int counter, int64_t index) {
  // Counters differ in the top byte: counter 1 starts at 0x13345600 and counter 6 at 0x18345600. A
  // counter that keeps 24 bits shows 0x345600 for both, which is why the tests apply a mask.
  return static_cast<uint32_t>(0x12345600 + 0x01000000 * counter + index);
}

// A Tervano whose extension counts in 24 bits, although its own counters count in 32.
constexpr CardModel kTervanoWithNarrowExtension = [] {
  CardModel model = kTervanoWithWideCounters;
  model.label = "TervanoWithNarrowExtension";
  model.digitalExtension = 0x0804;
  return model;
}();

// Of a scan, the card sends converter A's first block with every counter and port in it, then A's
// second block, then B's two, when the host asks for words; by DMA it sends one finished value
// for each group, in the order in which the groups were added.
struct TwoConverterScan {
  // Belongs to one counter of a row. The mask follows the counter and not its position, so a row
  // may list the counters in another order.
  struct Counted {
    int counter;
    uint32_t mask;  // The bits that the counter keeps.
  };

  const char* name;
  CardModel model;
  std::vector<int> inputs;  // Those from 16 to 31 and from 48 on go to converter B.
  std::vector<Counted> counters;
};

// In each row the counters are added after an input of converter B, so their place in the group
// differs from their place among the words, where they come with converter A's first block. Two
// inputs give one block to a converter; 3, 17, 33 and 50 give two, with 3 and 33 on A. The last
// row also puts the narrow counter before the wide one.
const TwoConverterScan kTwoConverterScans[] = {
    {"CounterAfterBothConverters", kTervano, {3, 17}, {{1, 0xFFFFFF}}},
    {"CounterAfterFourBlocks", kTervano, {3, 17, 33, 50}, {{1, 0xFFFFFF}}},
    {"WideCounterAfterBothConverters", kTervanoWithWideCounters, {3, 17}, {{1, 0xFFFFFFFF}}},
    {"NarrowExtensionAfterBothConverters",
     kTervanoWithNarrowExtension,
     {3, 17},
     {{1, 0xFFFFFFFF}, {6, 0xFFFFFF}}},
    {"NarrowExtensionAfterFourBlocks",
     kTervanoWithNarrowExtension,
     {3, 17, 33, 50},
     {{6, 0xFFFFFF}, {1, 0xFFFFFFFF}}},
};

class TwoConverters : public MeasurementTest,
                      public testing::WithParamInterface<std::tuple<TwoConverterScan, bool>> {};

TEST_P(TwoConverters, DeliverCountersAddedAfterConverterBInTheirOwnChannels) {
  const auto& [scan, dma] = GetParam();
  machine.registry.SetInteger("EnableDMA", dma);
  Card& card = Install({scan.model});
  std::vector<HostChannel> channels;
  for (const int input : scan.inputs) channels.push_back({"Analog_In", input});
  for (const auto [counter, mask] : scan.counters) {
    // The lambda is called later, while the measurement runs, so the counter's number is captured
    // by value.
    card.inputs.ConnectCounter(counter,
                               [=](Instant instant) { return LargeCount(counter, instant.index); });
    channels.push_back({"Counter_In", counter});
  }
  HostInputGroup& group = diadem.AddInputGroup(Mode::kBlocks, channels);

  Measure();

  for (size_t i = 0; i < scan.inputs.size(); ++i) {
    ExpectStaircase(group.Values(i), 1000, scan.inputs[i]);
  }
  for (size_t i = 0; i < scan.counters.size(); ++i) {
    // Counter channels follow the inputs, hence the offset by the number of inputs. The expected
    // count starts at scan 2 and is cut to the bits that this counter keeps.
    const auto [counter, mask] = scan.counters[i];
    SCOPED_TRACE(counter);
    ExpectValues(group.Values(scan.inputs.size() + i), 1000,
                 [&](int64_t j) { return LargeCount(counter, kFirstAcquired + j) & mask; });
  }
  // The same rows run with and without DMA because the values arrive in a different order each
  // way; this makes sure that the intended way was really taken.
  EXPECT_EQ(UsedDma(machine), dma);
}

INSTANTIATE_TEST_SUITE_P(, TwoConverters, Combine(ValuesIn(kTwoConverterScans), Bool()),
                         [](const auto& info) {
                           return std::string(std::get<TwoConverterScan>(info.param).name) +
                                  (std::get<bool>(info.param) ? "WithDma" : "");
                         });

// A Tervano counts in 32 bits on its own counters, but on an extension only with the wide module.
class CountersOnAnExtension : public MeasurementTest,
                              public testing::WithParamInterface<int32_t> {};

TEST_P(CountersOnAnExtension, EachReadoutValueTakesTheWordsOfItsCounter) {
  const int32_t extension = GetParam();
  CardModel model = kTervanoWithWideCounters;
  model.digitalExtension = extension;
  Card& card = Install({model});
  for (const int counter : {1, 6}) {
    card.inputs.ConnectCounter(counter,
                               [=](Instant instant) { return LargeCount(counter, instant.index); });
  }
  // With extTakt=2 the readout runs on the internal timer, so the test needs no outside clock.
  ConfigureInputs("HS_Counter_In", {"extTakt=2"});
  HostInputGroup& group =
      diadem.AddInputGroup(Mode::kBlocks, {{"HS_Counter_In", 1}, {"HS_Counter_In", 6}});

  Measure();

  // The readout drops no scans, so the expected counts start at index 0 and not at kFirstAcquired.
  // Counter 1 has 32 bits with either extension.
  ExpectValues(group.Values(0), 1000, [](int64_t i) { return LargeCount(1, i); });
  // If the narrow counter were read with the number of words of a wide one, or the reverse, the
  // words of the following scans would shift. Checking both channels over 1000 scans would show
  // that.
  const uint32_t counted = extension == 0x5804 ? 0xFFFFFFFF : 0xFFFFFF;
  ExpectValues(group.Values(1), 1000, [&](int64_t i) { return LargeCount(6, i) & counted; });
}

// An extension whose counters count in 24 bits, and the one whose counters count in 32.
INSTANTIATE_TEST_SUITE_P(, CountersOnAnExtension, Values(0x0804, 0x5804),
                         [](const auto& info) { return info.param == 0x5804 ? "Wide" : "Narrow"; });

// Of the restricted cards, only those with large buffers have the readout.
constexpr CardModel kCounterCard = [] {
  // Built from the restricted model with another name and model number, so that the readout is
  // also tried on a card of that kind.
  CardModel model = kRestricted;
  model.label = "CounterCard";
  model.name = "ZO/Count8/HS";
  model.model = 44;
  return model;
}();

class CounterReadout : public MeasurementTest,
                       public testing::WithParamInterface<std::tuple<CardModel, Mode>> {};

// Runs the readout in the three modes that acquire; single values are not among the parameters.
TEST_P(CounterReadout, DeliversHighSpeedCountersOnTheInternalTimer) {
  const auto& [model, mode] = GetParam();
  Card& card = Install({model});
  ConfigureInputs("HS_Counter_In", {"extTakt=2"});
  HostInputGroup& group = diadem.AddInputGroup(mode, {{"HS_Counter_In", 0}, {"HS_Counter_In", 1}});
  group.valuesPerChannel = 2500;

  Measure();

  // Both counters start at scan 0, since the rule of the two dropped scans holds for acquisitions
  // and not for the readout.
  ExpectRisingCount(group.Values(0), 2500, 0, 0);
  ExpectRisingCount(group.Values(1), 2500, 1, 0);
  EXPECT_FALSE(card.realtime.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(, CounterReadout,
                         Combine(Values(kFenn, kTervano, kNewerBoard, kCounterCard),
                                 Values(Mode::kBuffered, Mode::kToDisk, Mode::kBlocks)),
                         [](const auto& info) {
                           return std::string(std::get<CardModel>(info.param).label) +
                                  NameOf(std::get<Mode>(info.param));
                         });

class Scenario : public MeasurementTest {};

TEST_F(Scenario, TwoColdCardsMeasureAtOnceInGroupsOfTheirOwn) {
  machine.registry.SetInteger("EnableDMA", 1);
  // The cards start in the bootstrap stage, so the driver has to bring both up before it can
  // measure. They differ in model and firmware, which shows that each gets its own treatment.
  Install({kTervano, kOldFirmware}, Stage::kBootstrap);
  HostInputGroup& first =
      diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 1}, {"Analog_In", 20}});
  HostInputGroup& second = diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 5, 2}});
  // Collect sets its pace by the first group. At half the interval the second group gains twice as
  // many scans in the same time, hence 2000 values against 1000.
  second.interval = 0.0005;

  Measure();

  ExpectStaircase(first.Values(0), 1000, 1);
  ExpectStaircase(first.Values(1), 1000, 20);
  ExpectStaircase(second.Values(0), 2000, 5);
}

TEST_F(Scenario, OneGroupTakesItsScansFromTwoCardsAndACounterReadout) {
  Install({kFenn, kTervano});
  ConfigureInputs("HS_Counter_In", {"extTakt=2"});
  // The channels alternate between devices and between acquisition and readout, so each value must
  // be sorted back into its channel instead of being copied in stream order.
  HostInputGroup& group = diadem.AddInputGroup(
      Mode::kBlocks,
      {{"Analog_In", 2, 2}, {"HS_Counter_In", 1, 1}, {"Analog_In", 18, 2}, {"Counter_In", 0, 2}});

  Measure();

  ExpectStaircase(group.Values(0), 1000, 2);
  // The readout's first count has index 0, while the acquisitions start at 2. They are still
  // joined as the group's first scan, because each stream is counted from its own beginning.
  ExpectRisingCount(group.Values(1), 1000, 1, 0);
  ExpectStaircase(group.Values(2), 1000, 18);
  ExpectRisingCount(group.Values(3), 1000, 0, kFirstAcquired);
  EXPECT_FALSE(machine.CardAt(0).realtime.IsRunning());
  EXPECT_FALSE(machine.CardAt(1).acquisition.IsRunning());
}

TEST_F(Scenario, ACardThatAcquiresOnlyAPortIsStoppedWithItsGroup) {
  Install({kFenn, kFenn});
  // The levels are fixed, so the port's values do not depend on the scan. The second card has no
  // analog input, and it must still be both started and stopped.
  machine.CardAt(1).inputs.SetPortLevels(0, 0x55);
  HostInputGroup& group =
      diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0, 1}, {"Digital_In_Byte", 0, 2}});

  Measure();

  ExpectValues(group.Values(1), 1000, [](int64_t) { return 0x55; });
  EXPECT_FALSE(machine.CardAt(1).acquisition.IsRunning());
}

// An analog input on the first card, and a counter in the readout of the second.
class TwoStreams : public Scenario {
 protected:
  // Just the second board gets the timer setting, because the readout is there. The constructor
  // runs before each test body, so a test begins with the group added but not yet prepared.
  TwoStreams() {
    Install({kFenn, kFenn});
    diadem.Configure(Subject::Inputs(Board(1), "HS_Counter_In"), {"extTakt=2"});
    group = &diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 3, 1}, {"HS_Counter_In", 0, 2}});
  }

  void TransferAfter(int milliseconds) {
    machine.clock.Advance(std::chrono::milliseconds(milliseconds));
    diadem.Transfer();
  }

  // A measurement in which the card's lock is held by another process for one call.
  void MeasureMissingOneCall(int card) {
    diadem.Prepare();
    diadem.Start();
    // While the lock is held the driver cannot read this card, so the 500 ms transfer misses one
    // stream. The lock is freed before the next call, which has to fetch what was left waiting.
    machine.CardAt(card).SetFlag(HostFlag::kLocked);
    TransferAfter(500);
    machine.CardAt(card).SetFlag(HostFlag::kLocked, false);
    TransferAfter(100);
    Finish();
  }

  HostInputGroup* group;
};

// An acquisition that cannot be read is only warned of.
TEST_F(TwoStreams, AnAcquisitionThatMissesOneCallIsWaitedFor) {
  MeasureMissingOneCall(0);
  // In all 600 ms pass, which is 600 scans, less the two that the acquisition drops. At least 590
  // without a gap means that nothing was lost in the missed call, and the readout is still in
  // step.
  ExpectStaircase(group->Values(0), 590, 3);
  ExpectRisingCount(group->Values(1), 590, 0, 0);
  EXPECT_THAT(TakeWarnings(), ElementsAre(Report{2, ""}));
}

// Whereas a readout that cannot be read is an error, which the next hand-over does not heed.
TEST_F(TwoStreams, AReadoutThatMissesOneCallIsReportedAndWaitedFor) {
  MeasureMissingOneCall(1);
  ExpectStaircase(group->Values(0), 590, 3);
  ExpectRisingCount(group->Values(1), 590, 0, 0);
  // Here the failure is an error with number 10, where the acquisition gave a warning with number
  // 2.
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{10, ""}));
}

TEST_F(TwoStreams, AClockThatStandsStillIsReportedAfterASecond) {
  diadem.Prepare();
  // The readout's own timer is all but stopped, so the scans added by hand are practically the
  // only ones. The acquisition on the first card goes on at its normal rate.
  machine.CardAt(1).realtime.SetRate(0.001);
  diadem.Start();
  machine.CardAt(1).realtime.AddScans(2);
  TransferAfter(900);
  // After 900 ms the acquisition has hundreds of scans, but the group gets 2: a scan is handed
  // over once both streams have it. A second has not passed yet, so there is no warning.
  EXPECT_THAT(group->blockScans, ElementsAre(2));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  machine.CardAt(1).realtime.AddScans(1);
  TransferAfter(200);
  Finish();

  // The third scan is handed over at 1100 ms along with the warning. The surplus of the faster
  // stream was kept and not dropped, so both channels go on without a gap.
  EXPECT_THAT(group->blockScans, ElementsAre(2, 1));
  ExpectStaircase(group->Values(0), 3, 3);
  ExpectRisingCount(group->Values(1), 3, 0, 0);
  EXPECT_THAT(TakeWarnings(), ElementsAre(Report{2, ""}));
}

TEST_F(TwoStreams, NoValueIsMadeUpForAStreamThatFails) {
  for (const Fault fault : {Fault::kWrongCount, Fault::kVanish}) {
    diadem.Prepare();
    diadem.Start();
    // The first pass answers the read with no words at all, the second lets the card vanish.
    // Either way the analog stream has values, but without counts to go with them no block may be
    // made.
    machine.CardAt(1).Fail(fault, {.only = Command{91}, .count = 0});
    TransferAfter(100);
    Finish();

    EXPECT_THAT(group->blockScans, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(Report{10, ""}));
  }
}

class InMode : public MeasurementTest, public testing::WithParamInterface<Mode> {
 protected:
  // The scan that a test's first value belongs to: 0 for single values, 2 for the modes that
  // acquire.
  int FirstScan() const { return GetParam() == Mode::kSingleValues ? 0 : kFirstAcquired; }
};

TEST_P(InMode, EveryRangeGivesTheVoltageAtTheInput) {
  Card& card = Install({kFenn});
  // The lists give one entry for each input, so the four inputs have four different ranges within
  // one scan.
  ConfigureInputs("Analog_In", {"PGA=0|1|2|3|", "Bip=1|1|0|0|"});
  // These voltages are exact binary fractions, so a conversion without error meets the strict
  // comparison. They all differ, which would also show a range or value taken from the
  // neighbouring input.
  const double volts[] = {-7.5, 3.75, 0.625, 1.09375};
  std::vector<HostChannel> channels;
  for (int input = 0; input < 4; ++input) {
    card.inputs.SetVolts(input, volts[input]);
    channels.push_back({"Analog_In", input});
  }
  HostInputGroup& group = diadem.AddInputGroup(GetParam(), channels);
  group.valuesPerChannel = 10;

  Measure();

  for (int input = 0; input < 4; ++input) {
    ExpectValues(group.Values(input), 10, [&](int64_t) { return volts[input]; });
  }
}

TEST_P(InMode, ACardThatFallsSilentIsReportedAndTheNextMeasurementWorks) {
  Card& card = Install({kFenn});
  HostInputGroup& group = diadem.AddInputGroup(GetParam(), {{"Analog_In", 4}, {"Analog_In", 5}});
  group.valuesPerChannel = 3;
  diadem.Prepare();
  // The set-up is over and two more exchanges still succeed, so the card falls silent while the
  // measurement is being started or has just begun.
  card.Fail(Fault::kSilent, {.after = 2});
  diadem.Start();
  Collect();
  Finish();

  EXPECT_THAT(TakeWarnings(), Contains(testing::Field(&Report::number, 2)));
  // How many values arrive depends on the mode, but both channels must have equally many, or later
  // values would belong to different scans.
  EXPECT_EQ(group.Raw(0).size(), group.Raw(1).size());

  card.Recover();
  group.ClearValues();
  // A new voltage is applied for the second measurement, so values left over from the first could
  // not pass for it.
  card.inputs.SetVolts(5, 2.5);
  Measure();
  ExpectValues(group.Values(1), 3, [](int64_t) { return 2.5; });
}

TEST_P(InMode, ACardThatLostItsPowerIsStartedAgain) {
  Card& card = Install({kFenn});
  HostInputGroup& group = diadem.AddInputGroup(GetParam(), {{"Analog_In", 4}});
  group.valuesPerChannel = 10;
  // The power is lost after the driver has been loaded, so the start-up done by then is void.
  // Prepare has to notice this and start the card again before the measurement.
  card.PowerCycle();

  Measure();

  ExpectStaircase(group.Values(0), 10, 4, FirstScan());
}

// An output that the card does not have leaves error 8 pending until the next command 0. With one
// device, every command still does its work.
TEST_P(InMode, AnErrorLeftPendingStillLetsTheMeasurementRunAndEnd) {
  Card& card = Install({kFenn});
  // The start shows the measurement on line 18.
  ConfigureBoard({"AusgHalt=1", "MeasStatus=1", "StateChannelNr=18"});
  HostInputGroup& group = diadem.AddInputGroup(GetParam(), {{"Analog_In", 4}});
  group.valuesPerChannel = 10;
  HostOutputGroup& outputs =
      diadem.AddOutputGroup(Mode::kSingleValues, {{"Analog_Out", 1}, {"Digital_Out_Bit", 24}});
  diadem.Prepare();
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{8, "", 0}));
  EXPECT_THAT(card.Log(Command{115, 9}), Not(IsEmpty()));
  // Single values need no download, so kConfigured stays clear in that mode and has to be set in
  // the other three.
  EXPECT_EQ(card.HasFlag(HostFlag::kConfigured), GetParam() != Mode::kSingleValues);

  card.TakeLog();
  // The log is emptied and the value queued before the start, so the write of 1000 found below
  // must come from this measurement.
  outputs.Queue(0, 1000);
  diadem.Start();
  Collect();
  // The two lines of the status display, 18 and 19, are set by one write of 3 << 18 to port 0.
  EXPECT_THAT(card.TakeLog(), IsSupersetOf({Sent({108}, {0, 3 << 18}), Sent({105}, {1, 1000})}));

  Finish();
  ExpectStaircase(group.Values(0), 10, 4, FirstScan());
  // The end must undo all of it in spite of the error: output 1 back to 0, the port cleared, the
  // acquisition stopped and parameter 1 set to 0.
  EXPECT_THAT(card.TakeLog(), IsSupersetOf({Sent({105}, {1, 0}), Sent({108}, {0, 0}),
                                            Sent({116, 5}), WritesParameter(1, 0)}));
  EXPECT_FALSE(card.acquisition.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(, InMode,
                         Values(Mode::kSingleValues, Mode::kBuffered, Mode::kToDisk, Mode::kBlocks),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(Scenario, AnOverrunIsReportedAndTheNextMeasurementWorks) {
  struct Case {
    Mode mode;
    const char* type;
    std::vector<Report> errors;
    std::vector<Report> warnings;
  };
  // An overrun of the acquisition is a warning in the buffer and in blocks but an error when
  // measuring to disk; an overrun of the readout is an error in all three modes. The number is 10
  // throughout.
  const Case cases[] = {
      {Mode::kBuffered, "Analog_In", {}, {{10, ""}}},
      {Mode::kToDisk, "Analog_In", {{10, ""}}, {}},
      {Mode::kBlocks, "Analog_In", {}, {{10, ""}}},
      {Mode::kBuffered, "HS_Counter_In", {{10, ""}}, {}},
      {Mode::kToDisk, "HS_Counter_In", {{10, ""}}, {}},
      {Mode::kBlocks, "HS_Counter_In", {{10, ""}}, {}},
  };
  Install({kFenn});
  ConfigureInputs("HS_Counter_In", {"extTakt=2"});
  for (const Case& row : cases) {
    SCOPED_TRACE(NameOf(row.mode) + row.type);
    diadem.RemoveGroups();
    HostInputGroup& group = diadem.AddInputGroup(row.mode, {{row.type, 1}});

    // DIAdem is away for a minute, and no buffer holds that much.
    diadem.Services().pollTime = std::chrono::minutes(1);
    diadem.Prepare();
    diadem.Start();
    // For the buffer and the file the long poll lets the minute pass within Start. Blocks are
    // fetched by Transfer, so for them the clock is moved by hand.
    machine.clock.Advance(std::chrono::minutes(1));
    diadem.Transfer();
    Finish();
    EXPECT_EQ(TakeErrors(), row.errors);
    EXPECT_EQ(TakeWarnings(), row.warnings);
    // A buffer or file with a gap gives nothing at all. In blocks some values may have been handed
    // over, so they are not looked at.
    if (row.mode != Mode::kBlocks) {
      EXPECT_THAT(group.Raw(0), IsEmpty());
    }

    // The normal poll time has to return before the second measurement, or that one would overrun
    // as well.
    diadem.Services().pollTime = std::chrono::milliseconds(20);
    group.ClearValues();
    Measure();
    // Kind 1 marks the analog input, whose values start at scan 2; the other rows are counters,
    // which rise from index 0.
    if (group.KindOf(0) == 1) {
      ExpectStaircase(group.Values(0), 1000, 1);
    } else {
      ExpectRisingCount(group.Values(0), 1000, 1, 0);
    }
  }
}

TEST_F(Scenario, AMeasurementThatWasNeverEndedDoesNotBlockTheNext) {
  Install({kFenn});
  HostInputGroup& group = diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 4}});
  diadem.Prepare();
  diadem.Start();
  // The devices are closed while the measurement is still running, with neither Stop nor the
  // group's end before it. The next Prepare must find the card usable, and the new values begin at
  // scan 2 again instead of continuing the old ones.
  diadem.CloseDevices();

  Measure();

  ExpectStaircase(group.Values(0), 1000, 4);
}

}  // namespace
}  // namespace kx9::sim
