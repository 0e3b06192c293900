// The online processing of analog inputs: triggers, filter, controller, curve and PWM output.
#include <functional>

#include "common/filter_design/design_library.h"
#include "common/text.h"
#include "sim/fltcalc/fltcalc.h"
#include "tests/kx9series/gpi/input/input_rig.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

using Lines = std::vector<std::string>;

constexpr Command kOnlineBegin{116, 8};
constexpr Command kLoadChain{116, 9};
constexpr Command kReadPort{107};
constexpr Command kWritePort{108};
// Closes the functions of a channel. A channel whose designs all failed still sends this one word,
// so the lists of functions below end with it.
constexpr Word kEndOfChannel = 20;

// PGA=1 is a gain of 10 on this model but a gain of 2 on plain kTervano; the expected levels below
// depend on that.
const CardModel kDecimalGains = With(kTervano, &CardModel::analogExtension, 7);

const Lines kLowPass = {"FltEn=1|", "Frq0=100|", "Frq1=200|", "Dldmpf=1|", "Spdmpf=40|"};

// Set point 1.25 V, limits -5 V and 2.5 V, and a gain of 0.625, as 16-bit codes.
const Lines kController = {"PIDAktiv=1|",   "PIDRegler=1|", "PIDP=2|",        "PIDI=500|",
                           "PIDD=0.0005|",  "PIDDA=3|",     "PIDGain=34816|", "PIDSoll=36864|",
                           "PIDMin=16384|", "PIDMax=40960|"};

const Lines kPwm = {"PWAkt=1|",   "OPWMKl=1|",  "V_Min=-5|", "V_Max=5|",
                    "PPVMin=10|", "PPVMax=80|", "PWHz=50|"};

// Keeps the left lines in front. The order matters where both sides hold the same key:
// AChannelNeverGetsAnotherChannelsFunction counts on the line that comes first.
Lines operator+(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

struct OnlineRig : InputRig {
  using InputRig::InputRig;

  // Gives channel 0 a curve, as each line has one item. It must be called before SetUp, which
  // reads the settings, and the number of points is left to the test's own Knlpkt line.
  void UseCurve(std::string_view text) {
    settings.push_back(Concat("Knldt=", machine.hostFolder.Write("curve.txt", text), "|"));
    settings.push_back("Knlakt=1|");
  }

  std::vector<Exchange> Functions() const { return card.Log(kDataChannel); }

  // The first word of each load says which function it is. The closing kEndOfChannel is part of
  // the result.
  Words FunctionCodes() const {
    Words codes;
    for (const Exchange& function : Functions()) codes.push_back(function.out.at(0));
    return codes;
  }

  // The handle is the sixth word of the command that adds a channel. The index is the position in
  // the order of adding, not the number of the input: with inputs 0, 2 and 1, index 2 is input 1.
  // An index beyond the added channels throws.
  Word FirstFunctionOf(size_t channel) const { return Added().at(channel).out[5]; }

  // Created after the base class has loaded DIAdem and destroyed before the base class ends the
  // measurement, so a design can only use it during SetUp. It is optional so that a test can take
  // the library away.
  std::optional<Fltcalc> fltcalc{machine.hostFolder};
};

// Turns on all the kinds of processing for one channel. The codes stand for the trigger on a
// digital line (1), the filter (9), the controller and its scale (13 and 22), the curve (23) and
// the PWM output (24).
TEST(OnlineChain, FunctionsAreLoadedInTheOrderInWhichTheyRun) {
  const Lines trigger = {"ActTrig=1", "StaAkt=1|", "StaAbSta=1|", "StaUseTTL=1|"};
  OnlineRig rig({.settings = trigger + kLowPass + kController + kPwm + Lines{"Knlpkt=2|"}});
  rig.UseCurve("0\n1\n");
  EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());

  EXPECT_THAT(rig.FunctionCodes(), ElementsAre(1, 9, 13, 22, 23, 24, kEndOfChannel));
  std::vector<Command> commands = CommandsOf(rig.card.Log());
  // Vectors 66 and 67 are left out of the comparison. unique folds only neighbours, so the seven
  // loads in a row become one entry, while a command that came back later would still show.
  std::erase_if(commands,
                [](Command command) { return command.vector == 66 || command.vector == 67; });
  commands.erase(std::unique(commands.begin(), commands.end()), commands.end());
  EXPECT_THAT(commands, ElementsAre(kOnlineBegin, kDataChannel, kLoadChain, kLineDirection,
                                    kReadPort, kWritePort, kAddToA, kSampleClock));
  EXPECT_EQ(rig.FirstFunctionOf(0), kFirstHandle);
  // The filter and the controller each load the library for their own design, and it must be
  // released again afterwards.
  EXPECT_EQ(rig.fltcalc->Loads(), 2);
  EXPECT_FALSE(rig.fltcalc->IsLoaded());
}

TEST(OnlineChain, AChannelNeverGetsAnotherChannelsFunction) {
  // The controller of channel 1 has no output range, and channel 2 asks for nothing.
  OnlineRig rig({.channels = {{kAnalog, 0}, {kAnalog, 2}, {kAnalog, 1}},
                 .settings = Lines{"PIDAktiv=1|1|", "PIDRegler=1|1|"} + kController});
  EXPECT_EQ(rig.SetUp().diadem.Errors(),
            (Errors{{67, "PID-Regler kann die Sollwerte nicht vollständig aussteuern"}}));
  // Input 2 comes straight after a channel with a working controller, and input 1 after that with
  // a failed one. A handle left over from channel 0 would show up in either.
  EXPECT_EQ(rig.FirstFunctionOf(0), kFirstHandle);
  EXPECT_EQ(rig.FirstFunctionOf(1), kNoHandle);
  EXPECT_EQ(rig.FirstFunctionOf(2), kNoHandle);
  // A begin is sent for each channel that asks for processing, even if its controller then fails;
  // input 2 asks for none.
  EXPECT_THAT(rig.card.Log(kOnlineBegin), SizeIs(2));
}

TEST(OnlineChain, WhatTheCardRefusesIsReported) {
  const Lines trigger = {"ActTrig=1", "StaAkt=1|", "StaAbSta=1|"};
  const Lines all = trigger + kLowPass + kController + kPwm + Lines{"Knlpkt=2|"};
  // Each plan gets a fresh rig, as a refusal spoils the set-up. Whatever is refused, the report is
  // the same single one, with the channel counted from 1.
  const auto expectReported = [&](const FaultPlan& plan) {
    OnlineRig rig({.settings = all});
    rig.UseCurve("0\n1\n");
    rig.card.Fail(Fault::kRefuse, plan);
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{78, "Kanal 1"}}));
  };
  // Trigger, filter, controller, its scale, curve and PWM output.
  for (int function = 0; function < 6; ++function) {
    // The plan lets as many loads pass as the index says and refuses the next one, so index 3 hits
    // the controller's scale.
    SCOPED_TRACE(function);
    expectReported({.after = function, .times = 1, .only = kDataChannel});
  }
  // A plan without counts must not lead to one report per function either.
  expectReported({.only = kDataChannel});
  expectReported({.only = kLoadChain});
}

// Type -1 cannot be created, so the second channel gets an error and no handle. The chain must
// then count one start trigger; a repeated first handle would make it two.
TEST(OnlineTriggers, OneThatCannotBeCreatedIsNotReplacedByAnotherChannels) {
  OnlineRig rig({.channels = {{kAnalog, 0}, {kAnalog, 1}},
                 .settings = {"ActTrig=1", "StaAkt=1|1|", "StaAbSta=1|1|", "StaTyp=0|-1|"}});
  EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{78, "Kanal 2"}}));
  EXPECT_EQ(rig.FirstFunctionOf(1), kNoHandle);
  EXPECT_THAT(rig.card.Log(kLoadChain),
              ElementsAre(Sent(kLoadChain, {1, 1, kFirstHandle, 0, 0, 0, 0xF80000})));
}

TEST(OnlineTriggers, StartAndStopArmEachOtherAsTheSettingsSay) {
  // Thresholds of 0.498 V and -0.498 V; a gain of 10 makes them 12-bit codes 3068 and 1028.
  constexpr Word kHigh = 1020 * 256;
  // The mirror image of kHigh: 1946 lies 102 steps below the middle code 2048, and the gain makes
  // that 1020. A 12-bit step is 256 in the card's words, in which 10 V is 524288.
  constexpr Word kLow = -1020 * 256;
  constexpr Word kStart = kFirstHandle;
  // Handles are given out in the order of loading, and the start trigger is loaded before the stop
  // trigger.
  constexpr Word kStop = kFirstHandle + 1;
  // Type 3 becomes function 4 with one threshold, and type 4 becomes function 5 with two. PreTrig
  // and PostTrig appear unchanged near the end of the chain.
  const Lines common = {"ActTrig=1",  "PGA=1|",        "StaTyp=3|",     "StaVal1=2150|",
                        "StoTyp=4|",  "StoVal1=1946|", "StoVal2=2150|", "WfST=1",
                        "PreTrig=30", "PostTrig=40"};
  const Lines both = {"StaAkt=1|", "StoAkt=1|", "StaAbSta=1|"};
  // The word after the thresholds is 1 for a trigger that is armed from the start. A start trigger
  // that arms the stop is loaded before the stop has a handle, so it carries 0xFFFFFF until
  // function 21 supplies the handle. With Retrig the stop can name the start at once. A chain
  // holds the number of start triggers and their handles, then the same for stop triggers.
  // InputRange=2 leaves the gain out of the threshold: 2150 - 2048 = 102.
  const struct {
    Lines settings;
    std::vector<Words> functions;
    Words chain;
  } cases[] = {
      {{"StaAkt=1|", "StaAbSta=1|", "StoAbSta=1|"},
       {{4, kHigh, 1, 8, 1}},
       {0, 1, kStart, 0, 30, 40, 0xF80000}},
      {{"StaAkt=1|", "StaAbSta=1|", "InputRange=2"},
       {{4, 102 * 256, 1, 8, 1}},
       {0, 1, kStart, 0, 30, 40, 0xF80000}},
      {{"StoAkt=1|", "StoAbSta=1|"},
       {{5, kLow, kHigh, 1, 8, 1}},
       {0, 0, 1, kFirstHandle, 30, 40, 0xF80000}},
      {both,
       {{4, kHigh, 1, 8, 6, 0xFFFFFF},
        {5, kLow, kHigh, 0, 8, 1},
        {21, kStop, kStart + kLinkOffset}},
       {0, 1, kStart, 1, kStop, 30, 40, 0xF80000}},
      {both + Lines{"Retrig=1|"},
       {{4, kHigh, 1, 8, 6, 0xFFFFFF},
        {5, kLow, kHigh, 0, 8, 6, kStart, 1},
        {21, kStop, kStart + kLinkOffset}},
       {0, 1, kStart, 1, kStop, 30, 40, 0xF80000}},
      {{"StaAkt=1|", "StoAkt=1|", "StoAbSta=1|"},
       {{4}, {5, kLow, kHigh, 1, 8, 6, 0, 1}},
       {0, 1, kStart, 1, kStop, 30, 40, 0xF80000}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    OnlineRig rig({.model = kDecimalGains, .settings = common + row.settings});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());

    // The end word is appended to each row, so a function too many fails the comparison as much as
    // a missing one.
    std::vector<testing::Matcher<const Exchange&>> expected;
    for (const Words& words : row.functions) expected.push_back(SentFunction(words));
    expected.push_back(SentFunction({kEndOfChannel}));
    EXPECT_THAT(rig.Functions(), ElementsAreArray(expected));
    EXPECT_THAT(rig.card.Log(kLoadChain), ElementsAre(Sent(kLoadChain, row.chain)));
    EXPECT_EQ(rig.FirstFunctionOf(0), kFirstHandle);
  }
}

// The first settings arm both triggers and the second arm neither. kLowPass has no ActTrig line
// either, so the rule must hold without it.
TEST(OnlineTriggers, ExactlyOneTriggerOfAPairMustBeArmedFromTheStart) {
  for (const Lines& settings : {Lines{"ActTrig=1", "StaAbSta=1|", "StoAbSta=1|"}, kLowPass}) {
    OnlineRig rig({.settings = settings + Lines{"StaAkt=1|", "StoAkt=1|"}});
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{53, "", 0}}));
  }
}

// StaMess=3 makes the trigger of input 1 a mere switch: it is loaded and its channel refers to it,
// but the chain lists only the triggers of inputs 0 and 2. Input 3 has no trigger at all, yet as
// the last analog channel it lets the chain go out.
TEST(OnlineTriggers, TheChainGoesOutWithALastAnalogChannelAndLeavesOutMereSwitches) {
  const Lines settings = {"ActTrig=1", "StaAkt=1|1|1|", "StaAbSta=1|1|1|", "StaMess=0|3|0|"};
  std::vector<HostChannel> channels = {{kAnalog, 0}, {kAnalog, 1}, {kAnalog, 2}, {kAnalog, 3}};
  {
    OnlineRig rig({.channels = channels, .settings = settings});
    rig.SetUp();
    const Words chain = {1, 2, rig.FirstFunctionOf(0), rig.FirstFunctionOf(2), 0, 0, 0, 0xF80000};
    EXPECT_THAT(rig.card.Log(kLoadChain), ElementsAre(Sent(kLoadChain, chain)));
    EXPECT_NE(rig.FirstFunctionOf(1), kNoHandle);
    EXPECT_EQ(rig.FirstFunctionOf(3), kNoHandle);
  }
  // With a digital channel at the end of the group, the same triggers lead to no chain.
  channels.push_back({kBit, 0});
  OnlineRig rig({.channels = channels, .settings = settings});
  EXPECT_THAT(rig.SetUp().card.Log(kLoadChain), IsEmpty());
}

// The group names the second device's channels first, so its triggers are already loaded when the
// first card's chain is put together. That chain must still hold one handle, its own.
TEST(OnlineTriggers, ACardIsNeverGivenAnotherCardsTriggers) {
  const Lines trigger = {"ActTrig=1", "StaAkt=1|1|", "StaAbSta=1|1|"};
  OnlineRig rig(
      {.channels = {{kAnalog, 0, 2}, {kAnalog, 1, 2}, {kAnalog, 0, 1}}, .settings = trigger});
  // The second card has to be plugged in, added and configured before SetUp, which initialises the
  // boards. Being added second makes it device 2 in the channel list.
  const Card& other = rig.machine.Plug(kFenn);
  rig.diadem.AddDevice("fennPCI/HS_1");
  rig.diadem.OpenConfiguration();
  rig.diadem.Configure(Subject::Inputs("fennPCI/HS_1", kAnalog), trigger);

  EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
  EXPECT_THAT(rig.card.Log(kLoadChain),
              ElementsAre(Sent(kLoadChain, {1, 1, kFirstHandle, 0, 0, 0, 0xF80000})));
  // One begin for each of this card's two channels; the first card's channel must not add to them.
  EXPECT_THAT(other.Log(kOnlineBegin), SizeIs(2));
  EXPECT_THAT(other.Log(kSampleClock), SizeIs(1));
}

TEST(OnlineTriggers, ATriggersLineIsPresetAndKeepsItsNeighbours) {
  const struct {
    CardModel model;
    int line, startLevel;
    Words function;
    Words read, written;
  } cases[] = {
      {kFenn, 17, 0, {1, 0, 1, 2, 1 << 17, 8, 1}, {0x020005}, {0, 0x000005}},
      {kTervano, 17, 1, {1, 0, 1, 3, ~(1 << 17), 8, 1}, {0x0005}, {1, 0x0007}},
      {kFenn, 33, 1, {1, 0, 1, 8, 1}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    OnlineRig rig(
        {.model = row.model,
         .settings = {"ActTrig=1", "StaAkt=1|", "StaAbSta=1|", "StaVal1=2048|", "StaUseTTL=1|",
                      At("StaKlem", 0, row.line), At("StaStartL", 0, row.startLevel),
                      At("StaTTLFla", 0, !row.startLevel)}});
    rig.card.AnswerNext(kReadPort, row.read);
    rig.SetUp();

    // Used as a count of 0 or 1: a row without written words expects both logs to be empty.
    const size_t presets = !row.written.empty();
    EXPECT_THAT(rig.Functions().at(0), SentFunction(row.function));
    EXPECT_THAT(rig.card.Log(kLineDirection),
                ElementsAreArray(std::vector(presets, Sent(kLineDirection, {row.line, 1}))));
    EXPECT_THAT(rig.card.Log(kWritePort),
                ElementsAreArray(std::vector(presets, Sent(kWritePort, row.written))));
  }
}

// A port is written as a whole, so the levels of its other lines must be known first. After one
// read without an answer the port is left as it is.
TEST(OnlineTriggers, APortThatCannotBeReadIsNotWritten) {
  OnlineRig rig({.settings = {"ActTrig=1", "StoAkt=1|", "StoAbSta=1|", "StoUseTTL=1|"}});
  rig.card.Fail(Fault::kSilent, {.times = 1, .only = kReadPort});
  EXPECT_THAT(rig.SetUp().card.Log(kReadPort), SizeIs(1));
  EXPECT_THAT(rig.card.Log(kWritePort), IsEmpty());
}

TEST(OnlineFilter, IsDesignedFromTheChannelsSettingsAndTheGroupsRate) {
  OnlineRig rig({.settings = {"FltEn=1|", "FltMds=1|", "FltArt=2|", "Entwrf=3|", "Frq0=10|",
                              "Frq1=20|", "Frq2=30|", "Frq3=40|", "Dmpf=1|", "Dldmpf=5|",
                              "Spdmpf=60|", "FltPrm0=4|", "FltPrm1=9|"}});
  // Set before SetUp, which derives the rate from it: 1 / 0.0005 s gives the 2000 in the record.
  rig.group.interval = 0.0005;
  // The order comes from the library's estimate and not from the settings. It is the 2 that
  // follows the 60 in the record.
  rig.fltcalc->AnswerOrder(2);
  rig.SetUp();

  const DesignRecord expected{FrequencyUnit{0},
                              2000,
                              10,
                              20,
                              30,
                              40,
                              AttenuationUnit{1},
                              5,
                              60,
                              2,
                              0,
                              DesignMethod{3},
                              FilterResponse{2},
                              FilterWindow{4},
                              9};
  const DesignCall call = rig.fltcalc->Designs().at(0);
  EXPECT_EQ(call.kind, DesignKind::kIir);
  // Comparing the bytes checks the whole record at once, including values that no line of the
  // settings supplies.
  EXPECT_EQ(std::memcmp(&call.filter, &expected, sizeof expected), 0);
}

TEST(OnlineFilter, CoefficientsReachTheCardAsFractions) {
  // Fractions are signed 24-bit words. 1 would be 8388608, which is one too many, so it becomes
  // 8388607, and so does a coefficient of 1.5.
  constexpr Word kOne = 8388607, kHalf = 4194304, kQuarter = 2097152, kEighth = 1048576;
  // Kind 0 has one coefficient more than its order. Kind 1 has six for each section, and order 3
  // takes two sections. There a coefficient of -2 does not fit a fraction, so the last three of
  // each section are halved and function 11 replaces 10: 1, -2 and 0.5 become 0.5, -1 and 0.25.
  // The two results that are not a full success still load the filter without an error.
  const struct {
    int kind, order;
    std::vector<double> coefficients;
    Words words;
    DesignResult result;
  } cases[] = {
      {0, 2, {0.25, -0.5, 1.5}, {9, 2, kQuarter, -kHalf, kOne}},
      {0, 1, {0.25, 0.25}, {9, 1, kQuarter, kQuarter}, DesignResult::kInaccurate},
      {0, 1, {0.25, 0.25}, {9, 1, kQuarter, kQuarter}, DesignResult::kToleranceNotMet},
      {1, 2, {0.25, 0.5, 0.25, 1, -1, 0.5}, {10, 2, kQuarter, kHalf, kQuarter, kOne, -kOne, kHalf}},
      {1,
       3,
       {0.5, 0.5, 0, 1, 0.25, 0, 0.25, 0.5, 0.25, 1, -2, 0.5},
       {11, 3, kHalf, kHalf, 0, kHalf, kEighth, 0, kQuarter, kHalf, kQuarter, kHalf, -kOne,
        kQuarter}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    OnlineRig rig({.settings = {"FltEn=1|", At("FltMds", 0, row.kind)}});
    rig.fltcalc->AnswerOrder(row.order);
    rig.fltcalc->AnswerCoefficients(row.coefficients);
    rig.fltcalc->AnswerResult(row.result);
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    EXPECT_THAT(rig.Functions().at(0), SentFunction(row.words));
    EXPECT_EQ(rig.FirstFunctionOf(0), kFirstHandle);
  }
}

// The gain is 2 here, so the set point of 1.25 V is compared as 2.5 V, and function 22 carries
// 4194304, one half, to undo the gain at the output. The factor of 0.625 is not a level and stays
// as it is: 0.625 * 8388607 gives 5242879.
TEST(OnlineController, GetsItsLevelsAmplifiedAndItsOutputScaledBack) {
  OnlineRig rig({.model = kTervano, .settings = kController + Lines{"PGA=1|"}});
  EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());

  const DesignCall call = rig.fltcalc->Designs().at(0);
  EXPECT_EQ(double{call.pid.outputRange}, 10);
  EXPECT_EQ(double{call.pid.samplingRate}, 1000);
  EXPECT_THAT(call.pidParameters, ElementsAre(2, 500, 0.0005));
  // The design is 3, -3 and 0.5, scaled down by 4. The levels are 2.5 V, 5 V and -10 V.
  EXPECT_THAT(rig.Functions(),
              ElementsAre(SentFunction({13, 2, 6291455, -6291455, 1048576, 8388607, -8388607, 0,
                                        5242879, 131072, 262144, -524288, 2097152, 2}),
                          SentFunction({22, 3, 4194304}), SentFunction({kEndOfChannel})));
}

// Each case changes the library between the construction of the rig and SetUp, when the designs
// are made.
TEST(OnlineDesigns, AFailedDesignIsReportedAndLoadsNothing) {
  using Arrange = std::function<void(OnlineRig&)>;
  const Arrange noLibrary = [](OnlineRig& rig) { rig.fltcalc.reset(); };
  const auto without = [](const char* name) -> Arrange {
    return [name](OnlineRig& rig) { rig.fltcalc->RemoveEntryPoint(name); };
  };
  const auto answering = [](int result) -> Arrange {
    return [result](OnlineRig& rig) { rig.fltcalc->AnswerResult(DesignResult{result}); };
  };
  // The numbers follow from kLowPass and the group's default rate of 1000 Hz. Frq0 and Frq1 appear
  // as Freq1 and Freq2, and what the settings leave out appears as 0.
  const std::string zeroOrder =
      "Achtung: Ordnung ist Null\r\nSample-Freq: 1000,0000\r\nFreq1: 100,0000\r\nFreq2: 200,0000"
      "\r\nFreq3: 0,0000\r\nFreq4: 0,0000\r\nOrdnung: 0\r\nFiltertyp: 0\r\nDesignMethod: 0";
  const auto ordering = [](int order) -> Arrange {
    return [order](OnlineRig& rig) { rig.fltcalc->AnswerOrder(order); };
  };
  // Reading a fraction makes the comma the decimal separator, whatever the system's is.
  const Lines filter = kLowPass + Lines{"V_Min=0,5|"};
  // A missing library or entry point is an error for the filter but only a message box for the
  // controller. Without EstimateOrder the order stays zero, so that case shows the zero-order box
  // as well as its error.
  const struct {
    Lines settings;
    Arrange arrange;
    Errors errors;
    Lines boxes;
  } cases[] = {
      {filter, noLibrary, {{67, "FLTCALC.DLL"}}},
      {filter, without(kEstimateOrderName), {{68, "EstimateOrder"}}, {zeroOrder}},
      {filter, without(kStartDesignName), {{68, "StartDesign"}}},
      {filter, ordering(0), {}, {zeroOrder}},
      {filter, ordering(INT32_MAX), {{67, "Maximale Filterordnung überschritten"}}},
      {filter, answering(13), {{67, "Fehler bei Frequenzangabe"}}},
      {filter + Lines{"FltMds=2|"}, ordering(4), {{67, "Entwurfstyp nicht vorhanden"}}},
      {kController, noLibrary, {}, {"Fehler: Dll für PID-Koeffizienten kann nicht geladen werden"}},
      {kController, without(kStartDesignName), {}, {"Fehler: Funktion StartDesign nicht gefunden"}},
      {kController, answering(6), {{67, "Toleranzschema nicht erfüllt"}}},
      {kController, answering(18), {{67, "Unbekannter Rückgabewert (18)"}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    OnlineRig rig({.settings = row.settings});
    row.arrange(rig);
    EXPECT_EQ(rig.SetUp().diadem.Errors(), row.errors);
    EXPECT_EQ(rig.machine.messageBoxes.Texts(), row.boxes);
    // Nothing but the end word goes out, and the channel is still added, without a handle.
    EXPECT_THAT(rig.FunctionCodes(), ElementsAre(kEndOfChannel));
    EXPECT_EQ(rig.FirstFunctionOf(0), kNoHandle);
  }
}

// Block mode loads as many values as Knlpkt says, the buffered and disk modes one more. A short
// file is filled up with zeros. A comma and a point both serve as the decimal separator, and 10 V
// is cut from 524288 to 524287.
TEST(OnlineCurve, HasAsManyPointsAsTheSettingsAndTheModeSay) {
  const char* const text = "10\r\n-10.0\r\n 2,5\r\n";
  // The line "the end" does no harm while two values are enough, but fails the curve when a third
  // is needed. No points and INT32_MAX points are refused with the same error; one more than
  // INT32_MAX would overflow an int.
  const struct {
    Mode mode;
    int points;
    const char* text;
    Words words;
  } cases[] = {
      {Mode::kBlocks, 5, text, {23, 2, 524287, -524288, 131072, 0, 0}},
      {Mode::kBuffered, 5, text, {23, 2, 524287, -524288, 131072, 0, 0, 0}},
      {Mode::kToDisk, 1, "2.5\n5\nthe end", {23, 1, 131072, 262144}},
      {Mode::kBlocks, 3, "2.5\n5\nthe end"},
      {Mode::kBlocks, 0, text},
      {Mode::kBuffered, INT32_MAX, text},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    OnlineRig rig({.mode = row.mode, .settings = {At("Knlpkt", 0, row.points)}});
    rig.UseCurve(row.text);
    const bool loaded = !row.words.empty();
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (loaded ? Errors{} : Errors{{54, "", 0}}));
    EXPECT_THAT(rig.Functions().at(0), SentFunction(loaded ? row.words : Words{kEndOfChannel}));
    EXPECT_EQ(rig.FirstFunctionOf(0), loaded ? kFirstHandle : kNoHandle);
  }
}

// Unlike a failed design, a missing curve file stops the whole group: input 0 has been added by
// then, inputs 1 and 2 never are, and the sampling interval is not set.
TEST(OnlineCurve, AMissingFileEndsTheGroupsSetUp) {
  OnlineRig rig({.channels = {{kAnalog, 0}, {kAnalog, 1}, {kAnalog, 2}},
                 .settings = {"Knlakt=0|1|", "Knlpkt=0|4|", "Knldt=|none.txt|"}});
  EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{54, "", 0}}));
  EXPECT_THAT(rig.machine.messageBoxes.Texts(),
              ElementsAre("Fehler: Kennliniendatei  none.txt nicht gefunden"));
  EXPECT_THAT(rig.Added(), SizeIs(1));
  EXPECT_EQ(rig.group.intervalSet, std::nullopt);
}

// The factor of 160 turns ticks per volt into a 24-bit fraction: 10 V is 524288, so a volt is
// 52428.8, and 8388608 / 52428.8 = 160.
TEST(OnlinePwm, ModulatesThePulseWidthOrTheFrequency) {
  // At 500 kHz: 10 % and 80 % of 10,000 ticks; half of the periods of 80 Hz and 10 Hz. A slope is
  // 160 times the ticks per volt.
  const std::pair<int, Words> cases[] = {
      {0, {24, 1, 10'000, 700 * 160, -262144, 1000, 8000}},
      {1, {25, 1, 4194304, 4375 * 160, -262144, 6250, 50'000}},
  };
  // The input span is 10 V in both cases. From 1000 to 8000 ticks that makes 700 per volt, and
  // from 6250 to 50,000 it makes 4375. The word -262144 is V_Min, -5 V.
  for (const auto& [modulation, words] : cases) {
    OnlineRig rig({.model = kOldFirmware, .settings = kPwm + Lines{At("OPoF", 0, modulation)}});
    rig.SetUp();
    EXPECT_THAT(rig.Functions().at(0), SentFunction(words));
    EXPECT_EQ(rig.FirstFunctionOf(0), kFirstHandle);
  }
}

}  // namespace
}  // namespace kx9::sim
