// The input block on analog channels.
#include "sim/windows/allocation_counter.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AnalogInputTest = BlockTest;

// Feeds raw converter codes to a simulated card and checks what the input block makes of them:
// scaled values, data block headers, driver calls and message boxes. Codes lie interleaved, one
// per listed channel and scan, and 524288 corresponds to 10 V before gain and range are applied.
// StartRun forgets the calls of the preparation, so a test that checks those calls prepares and
// starts the host itself. StepAndTake yields an empty block when a step puts out nothing, which is
// how the refusals are tested.
constexpr int32_t kTenVolts = 524288;
constexpr int32_t kFiveVolts = 262144;

TEST_F(AnalogInputTest, RunsFromPreparationToStop) {
  InputSignalDefinition record = BipolarInputs({2, 5});
  record.adWidth = ConverterResolution::k16Bit;
  record.channels[5] = {.oversampling = 3, .gain = 1, .range = SignalInputRange::kUnipolar};
  HostBlock& block = Place(record);
  // The fraction tells two paths apart: the card is set to 2000, while the header's time step
  // keeps the wanted rate, 1 / 2000.5.
  host.rate = 2000.5;
  host.valuesPerStep = 6;
  // Four scans of channels 2 and 5. Six values make three scans, so the last pair stays unread.
  card.inputCodes = {kTenVolts, kTenVolts, 0, 0, -kFiveVolts, -kTenVolts, 1, 1};
  library.TakeCalls();

  ASSERT_TRUE(host.Prepare());
  host.Start();
  const DataBlock data = StepAndTake(block);
  host.Stop();

  EXPECT_EQ(data.header, (DataHeader{6, 1, 5, 0.0, 1 / 2000.5, -10.0, 20.0, 2}));
  // Channel 5 has gain 1 and is unipolar, so its volts are divided by 4 and raised by 2.5: 10 V
  // gives 5, 0 V gives 2.5 and -10 V gives 0.
  EXPECT_EQ(data.values, (Values{10.0f, 5.0f, 0.0f, 2.5f, -5.0f, 0.0f}));
  // The complete list fixes the order too: channel lists are cleared before they are filled, and
  // the card is configured for measuring before it starts. Stopping opens a second handle, hence
  // two closings at the end.
  EXPECT_EQ(library.TakeCalls(),
            (Calls{"CreateSimpleHandle(0)",
                   "ClearMerkerFlag(0)",
                   "SwitchCard(0)",
                   "AD_ClearChannelList(0)",
                   "DA_ClearChannelList(0)",
                   "CT_ClearChannelList(0)",
                   "SwitchCard(0)",
                   "SetLED(0, 0, 0, 0)",
                   "ConfigureADC(0, 1)",
                   "ConfigureDAC(0, 1)",
                   "SetDifferenz(0, 0)",
                   "AD_AddChannelList(0, {2, 0x200000, 8192, 4096, none}, 0, 0, 1)",
                   "AD_AddChannelList(0, {5, 0x280000, 8192, 4096, none}, 3, 1, 0)",
                   "SetLED(0, 1, 1, 1)",
                   "AD_SetFreq(0, 2000, 1)",

                   "SwitchCard(0)",
                   "GetMerkerFlag(0)",
                   "ConfigMeasure(0)",
                   "SetMerkerFlag(0)",
                   "SwitchCard(0)",
                   "AD_Start(0)",

                   "SwitchCard(0)",
                   "AD_GetStatus(0)",
                   "AD_GetData(0, 3)",

                   "SwitchCard(0)",
                   "SetLED(0, 0, 0, 0)",
                   "CreateSimpleHandle(0)",
                   "SwitchCard(0)",
                   "AD_Stop(0)",
                   "CloseSimpleHandle(0)",
                   "CloseSimpleHandle(0)"}));
  EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(AnalogInputTest, ScalesEveryChannelByItsOwnGainAndRange) {
  InputSignalDefinition record = BipolarInputs({0, 1, 2, 3, 4});
  const int32_t kGains[] = {0, 3, 2, 9, 0};
  for (int channel = 0; channel < 5; ++channel) record.channels[channel].gain = kGains[channel];
  record.channels[2].range = record.channels[4].range = SignalInputRange::kUnipolar;
  // A gain g divides by 2 to the power g, and 9, which is out of range, counts as gain 0. A
  // unipolar range halves the span once more and adds half of it: gain 2 gives 10 / 8 = 1.25 as
  // both amplitude and offset.
  const double kDivisors[] = {1, 8, 8, 1, 2};
  const double kOffsets[] = {0, 0, 1.25, 0, 5};

  Values expected;
  // The codes climb from -524288 to 523174, so every channel is tried over nearly the whole range.
  for (int i = 0; i < 5 * 203; ++i) {
    const int32_t code = i * 1033 - kTenVolts;
    card.inputCodes.push_back(code);
    expected.push_back(code * 10.0 / kTenVolts / kDivisors[i % 5] + kOffsets[i % 5]);
  }
  HostBlock& block = Place(record);
  host.valuesPerStep = expected.size();
  StartRun();
  EXPECT_EQ(StepAndTake(block).values, expected);
}

TEST_F(AnalogInputTest, BlocksOnTwoCardsKeepTheirOwnScales) {
  InputSignalDefinition amplified = BipolarInputs({0});
  amplified.card = 1;
  amplified.channels[0].gain = 2;
  library.cards[1].info.modelName.Assign("fennPCI/neu");
  HostBlock& first = Place(BipolarInputs({0}));
  HostBlock& second = Place(amplified);
  // Both cards get the same codes, so different results can come only from the scales: gain 2
  // turns 5 V into 1.25 V.
  card.inputCodes = library.cards[1].inputCodes = {kFiveVolts, -kTenVolts};
  host.valuesPerStep = 2;

  host.Prepare();
  EXPECT_EQ(library.TakeCalls({"AD_SetFreq"}),
            (Calls{"AD_SetFreq(0, 1000, 1)", "AD_SetFreq(1, 1000, 0)"}));
  host.Start();
  EXPECT_EQ(StepAndTake(first).values, (Values{5.0f, -10.0f}));
  EXPECT_EQ(StepAndTake(second).values, (Values{1.25f, -2.5f}));
}

TEST_F(AnalogInputTest, TwoConvertersTakeTurnsInBanks) {
  card.info.SetExtension(kDualConverterExtension);
  const auto routes = [&](InputSignalKind kind, std::initializer_list<int> channels) {
    Calls calls = SetupCalls(InputSignal(kind, channels), {"AD_Add", "AD_Y"});
    for (std::string& call : calls) {
      const size_t start = call.find('{') + 1;
      // Shortens a call to the list it fills and the input number, such as "X15"; the fourth
      // character separates "AD_Y" from "AD_Add".
      call = (call[3] == 'Y' ? "Y" : "X") + call.substr(start, call.find(',', start) - start);
    }
    return calls;
  };
  // Banks of 16 alternate between the two lists: 16 to 31 become Y0 to Y15, and 32 goes on as X16.
  // Differential inputs use banks of 8 in the same way, and from 32 on they are in neither list.
  EXPECT_EQ(routes(InputSignalKind::kAnalogSingleEnded, {15, 16, 31, 32, 47, 48, 63}),
            (Calls{"X15", "Y0", "Y15", "X16", "X31", "Y16", "Y31"}));
  EXPECT_EQ(routes(InputSignalKind::kAnalogDifferential, {7, 8, 15, 16, 23, 24, 31, 32}),
            (Calls{"X7", "Y0", "Y7", "X8", "X15", "Y8", "Y15"}));

  HostBlock& block = Place(InputSignal(InputSignalKind::kAnalogDifferential, {1, 40}));
  card.inputCodes.resize(8);
  StartRun();
  EXPECT_EQ(StepAndTake(block).header.channels, 1) << "channel 40 is in no list";
}

TEST_F(AnalogInputTest, ATervanoCardSwitchesItsInputsAndDropsItsFirst16BitScan) {
  MakeTervano();
  card.canDma = true;
  // Bits that are already set must survive the switching: 0x13 becomes 0x17 for differential
  // inputs, and a single-ended run leaves 0x13.
  card.registers[4] = 0x13;
  InputSignalDefinition record = BipolarInputs({0, 1});
  record.kind = InputSignalKind::kAnalogDifferential;
  EXPECT_EQ(SetupCalls(record, {"Write_SW", "SetDiff"}),
            (Calls{"Write_SW_Register(0, 4, 0x17)", "SetDifferenz(0, 1)"}));

  record.kind = InputSignalKind::kAnalogSingleEnded;
  record.adWidth = ConverterResolution::k16Bit;
  HostBlock& block = Place(record);
  host.valuesPerStep = 4;
  StartRun();
  EXPECT_EQ(card.registers[4], 0x13);

  // The pair of 999 is the scan to be dropped. It is fetched by a read of its own, which is why
  // the calls below ask for one scan and then for two.
  card.inputCodes = {999, 999, kFiveVolts, 0};
  EXPECT_EQ(StepAndTake(block).values, Values{}) << "one good scan is too few";
  card.inputCodes.insert(card.inputCodes.end(), {0, kTenVolts});
  EXPECT_EQ(StepAndTake(block).values, (Values{5.0f, 0.0f, 0.0f, 10.0f}));
  EXPECT_EQ(library.TakeCalls({"AD_GetData"}),
            (Calls{"AD_GetData_DMA(0, 1)", "AD_GetData_DMA(0, 2)"}));
}

TEST_F(AnalogInputTest, PutsOutNoBlockUntilThereAreData) {
  HostBlock& block = Place(BipolarInputs({0, 1}));
  StartRun();
  // Counts the requests for a data block. It must stay 0 even when the card reports scans but the
  // read brings none, so the read has to come before the request.
  int requests = 0;
  host.supplyDataBlock = [&](int32_t count) { return ++requests, NewDataBlock(count); };

  const struct {
    const char* what;
    int32_t valuesPerStep;
    size_t waitingScans;
    bool statusIsValid = true;
    int32_t mostScans = 100;
  } kCases[] = {{"a single scan", 2, 1},    {"too few scans", 8, 3},
                {"no status", 8, 4, false}, {"less than a scan wanted", 1, 4},
                {"nothing wanted", -8, 4},  {"an empty read", 8, 4, true, 0}};
  for (const auto& row : kCases) {
    host.valuesPerStep = row.valuesPerStep;
    card.inputCodes.resize(2 * row.waitingScans);
    card.statusIsValid = row.statusIsValid;
    card.mostScansPerRead = row.mostScans;
    EXPECT_EQ(StepAndTake(block).values, Values{}) << row.what;
  }
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(card.inputCodesRead, 0u);
}

// A real host clears a new block, so what was not read is 0 V there.
TEST_F(AnalogInputTest, ValuesThatWereNotReadAreLeftToTheHostAndTimeRunsOn) {
  InputSignalDefinition record = BipolarInputs({0, 1, 2});
  record.continueTimeScale = 1;
  HostBlock& block = Place(record);
  host.valuesPerStep = 10;
  card.inputCodes.assign(100, kFiveVolts);
  StartRun();

  DataBlock data = StepAndTake(block);
  EXPECT_EQ(data.header, (DataHeader{10, 1, 5, 0.0, 0.001, -10.0, 20.0, 3}));
  constexpr float kLeft = kUnwrittenValue;
  // Ten values hold three whole scans of three channels, so the tenth is not written.
  EXPECT_EQ(data.values, (Values{5, 5, 5, 5, 5, 5, 5, 5, 5, kLeft}));

  card.mostScansPerRead = 1;
  data = StepAndTake(block);
  // Time advances by the size of the block, 10 values / 3 channels * 0.001 s, and not by the three
  // scans that were read.
  EXPECT_DOUBLE_EQ(data.header.x0, 0.01 / 3);
  EXPECT_EQ(data.values, (Values{5, 5, 5, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}));

  host.Stop();
  StartRun();
  EXPECT_EQ(StepAndTake(block).header.x0, 0.0);
}

TEST_F(AnalogInputTest, AnOverflowOrAStandstillIsReportedOnceInARun) {
  HostBlock& block = Place(BipolarInputs({0}));
  card.inputCodes.resize(100);
  card.overflow = true;
  StartRun();
  // An overflow does not hold back the data: both steps deliver their values, yet one box appears.
  for (int step = 0; step < 2; ++step) EXPECT_EQ(StepAndTake(block).values.size(), 8u);
  EXPECT_THAT(TakeBoxes(), ElementsAre("Fehler: Überlauf oder Messung nicht aktiv"));
  host.Stop();

  card.overflow = false;
  host.valuesPerStep = 0;  // The card is watched even when nothing is wanted of it.
  // Start is left out, so the card is not measuring. The new preparation also lets the message
  // appear again.
  host.Prepare();
  host.Step(block);
  EXPECT_THAT(TakeBoxes(), ElementsAre("Fehler: Überlauf oder Messung nicht aktiv"));
}

TEST_F(AnalogInputTest, AHostBlockThatIsMissingOrTooSmallIsNotUsed) {
  HostBlock& block = Place(BipolarInputs({0}));
  card.inputCodes.resize(100);
  StartRun();
  // One value short of the 8 that a step wants here. The test keeps ownership of this block.
  const UniqueGlobalBlock tooSmall(NewDataBlock(7));
  for (HGLOBAL supplied : {HGLOBAL{}, tooSmall.get()}) {
    host.supplyDataBlock = [=](int32_t) { return supplied; };
    EXPECT_EQ(StepAndTake(block).values, Values{});
  }
}

TEST_F(AnalogInputTest, AnOverusedCardThatIsRunAnywayIsNotRead) {
  HostBlock& block = Place(BipolarInputs({0}));
  Place(BipolarInputs({1, 2, 3}));
  card.inputCodes.resize(100);
  EXPECT_FALSE(host.Prepare());
  // Started in spite of the failed preparation; StartRun would not do, as it expects success.
  host.Start();
  EXPECT_EQ(StepAndTake(block).values, Values{});
  EXPECT_EQ(card.inputCodesRead, 0u);
}

TEST_F(AnalogInputTest, ARunUnderWayAllocatesNothing) {
  HostBlock& input = Place(BipolarInputs({0, 1}));
  HostBlock& output = Place(OutputSignal(OutputSignalKind::kAnalog, {0, 1}));
  card.inputCodes.resize(100);
  StartRun();
  const auto step = [&] {
    host.Step(input);
    input.ForwardTo(output);
    EXPECT_EQ(StepAndTake(output).values.size(), 8u);
  };
  const AllocationCounter allocations(host.PackageModule());
  step();
  const int64_t afterFirstStep = allocations.Count();
  // Proves that the counter sees the package's allocations at all; otherwise the equality after
  // the second step would mean nothing.
  ASSERT_GT(afterFirstStep, 0);
  step();
  EXPECT_EQ(allocations.Count(), afterFirstStep);
}

}  // namespace
}  // namespace kx9::sim
