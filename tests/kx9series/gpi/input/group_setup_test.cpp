// Loading an input group onto its card: descriptors, routing, buffers, checks and the rate.
#include <functional>

#include "common/text.h"
#include "tests/kx9series/gpi/input/input_rig.h"

namespace kx9::sim {
namespace {

using enum Mode;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Word kRing = 0x200000;
constexpr Word kNone = 0x800000;

const CardModel kWithSsi = With(kFenn, &CardModel::highSpeedCounters, 3);

// Gives analog channels in the order of the numbers, which matters because routing and checks
// depend on it.
std::vector<HostChannel> Analog(const std::vector<int>& numbers) {
  std::vector<HostChannel> channels;
  for (const int number : numbers) channels.push_back({kAnalog, number});
  return channels;
}

// Each channel as its command and its channel word.
using Placement = std::pair<Command, Word>;

// Reduces what was sent to its routing. The readout command has no gain word in front, so its
// channel word comes first; in the other commands it comes second.
std::vector<Placement> Placements(const InputRig& rig) {
  std::vector<Placement> placements;
  for (const Exchange& added : rig.Added()) {
    placements.emplace_back(added.command, added.out[added.command == kAddToReadout ? 0 : 1]);
  }
  return placements;
}

// The numbers differ from the places on purpose, because the settings are looked up by number:
// analog channel 2 takes the third entries, Oversmpl 2 and PGA 1.
const std::vector<HostChannel> kMixed = {{kAnalog, 2}, {kByte, 1}, {kCounter, 1}, {kHsCounter, 0}};
const std::vector<std::string> kMixedSettings = {"Oversmpl=1|0|2|", "PGA=2|3|1|", "InputRange=1"};

TEST(InputGroups, InBlockModeEachChannelIsDescribedByItsOwnSettings) {
  InputRig rig({kFenn, kBlocks, kMixed, kMixedSettings});
  EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
  // Gain word, channel word, flags, block size, half of it, kNone and oversampling. Analog 2 has
  // PGA 1, hence 0x20. A counter takes the entries at its own number as well: counter 1 gets PGA 3
  // as 0x60 and oversampling 0, counter 0 gets 0x40 and 1. The digital byte keeps a gain word of
  // 0.
  EXPECT_THAT(rig.Added(),
              ElementsAre(Sent(kAddToA, {0x20, 2, 0x280000, 16384, 8192, kNone, 2}),
                          Sent(kAddToA, {0x00, 0x200001, kRing, 16384, 8192, kNone, 0}),
                          Sent(kAddToA, {0x60, 0x400001, kRing, 8192, 4096, kNone, 0}),
                          Sent(kAddToA, {0x40, 0x400000, kRing, 8192, 4096, kNone, 1})));
}

TEST(InputGroups, InTheOtherModesOversamplingComesFromTheChannelsPosition) {
  for (const auto& [mode, counterGainWord] : {std::pair{kBuffered, 0x40}, {kToDisk, 0xC0}}) {
    InputRig rig({kFenn, mode, kMixed, kMixedSettings});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    // The last value is 1 for all three converter channels, whatever Oversmpl=1|0|2 says. The
    // high-speed counter now goes to the readout, whose descriptor is shorter: channel word,
    // flags, block size and half of it.
    EXPECT_THAT(
        rig.Added(),
        ElementsAre(Sent(kAddToA, {0x20, 2, 0x280000, 4096, 2048, kNone, 1}),
                    Sent(kAddToA, {0x00, 0x200001, kRing, 14336, 7168, kNone, 1}),
                    Sent(kAddToA, {counterGainWord, 0x400001, kRing, 14336, 7168, kNone, 1}),
                    Sent(kAddToReadout, {0, kRing, 4096, 2048})));
  }
}

TEST(InputGroups, ChannelsShareTheCardsMemory) {
  const struct {
    CardModel model;
    Mode mode;
    size_t channels;
    // More channels mean smaller blocks, but 120 channels get the same 512 as 100. In block mode
    // the sizes stay powers of two; a buffered group may get an uneven size such as 573.
    Word analogBlock, digitalBlock;
  } cases[] = {
      {kOldFirmware, kBlocks, 3, 16384, 16384}, {kOldFirmware, kToDisk, 3, 4096, 16384},
      {kOldFirmware, kBlocks, 100, 512, 512},   {kOldFirmware, kBuffered, 100, 512, 573},
      {kOldFirmware, kBlocks, 120, 512, 512},   {kFenn, kBlocks, 100, 2048, 2048},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    // The same line may be listed repeatedly, which fills the group cheaply. An analog channel is
    // put in front because a group led by a digital one is turned away with error 61 in a later
    // test.
    std::vector<HostChannel> channels(row.channels, {kBit, 0});
    channels[0].type = kAnalog;
    InputRig rig({row.model, row.mode, channels});
    EXPECT_EQ(rig.SetUp().Added().at(0).out[3], row.analogBlock);
    EXPECT_EQ(rig.Added().at(1).out[3], row.digitalBlock);
  }
}

// In block mode the two converters take turns by banks of 16 inputs: 0 to 15 go to A, 16 to 31 to
// B, 32 to 47 to A again. Channel 40 is the ninth of A's second bank, so it becomes 16 + 8 = 24
// there. Differential input makes the banks 8 wide: channel 20 is 16 + 4 and becomes 8 + 4 = 12 on
// A.
TEST(InputGroups, EachChannelGoesToItsConverterOrToTheReadout) {
  // A card without the second converter keeps the plain number, so 20 stays 20 on A, unless
  // ADConv=1 sends it to B as 20 - 16 = 4.
  const CardModel oneConverter = With(With(kTervano, &CardModel::extensions, 0),
                                      &CardModel::inputWidth, ConverterWidth::kEither);
  const std::vector<HostChannel> differential = Analog({7, 8, 20, 24});
  const std::vector<std::string> ssi = {At("Zaehlart", 2, 6)};
  const struct {
    InputPlan plan;
    // The word holds the number below and the kind above: bit 17 is 0x100011, word 1 is 0x300001
    // and counter 4 is 0x400004. On the first card a counter that leads a block group goes to the
    // readout, while one behind an analog channel, or in a buffered group, goes to converter A.
    std::vector<Placement> placements;
  } cases[] = {
      {{kTervano, kBlocks, Analog({15, 16, 40, 48, 48})},
       {{kAddToA, 15}, {kAddToB, 0}, {kAddToA, 24}, {kAddToB, 16}, {kAddToB, 16}}},
      {{kTervano, kBlocks, differential, {"Eingangsart=1"}},
       {{kAddToA, 7}, {kAddToB, 0}, {kAddToA, 12}, {kAddToB, 8}}},
      {{kTervano, kToDisk, differential, {"Eingangsart=1"}},
       {{kAddToA, 7}, {kAddToB, 0}, {kAddToA, 4}, {kAddToA, 8}}},
      {{oneConverter, kBlocks, Analog({20, 3})}, {{kAddToA, 20}, {kAddToA, 3}}},
      {{oneConverter, kBlocks, Analog({20}), {"ADConv=1"}}, {{kAddToB, 4}}},
      {{With(oneConverter, &CardModel::analogExtension, 2), kBlocks, Analog({100})},
       {{kAddToA, 100}}},
      {{kTervano, kBlocks, {{kAnalog, 0}, {kBit, 17}, {kWord, 1}, {kCounter, 4}}},
       {{kAddToA, 0}, {kAddPort, 0x100011}, {kAddPort, 0x300001}, {kAddPort, 0x400004}}},
      {{kFenn, kBlocks, {{kCounter, 1}, {kAnalog, 0}}}, {{kAddToReadout, 1}, {kAddToA, 0}}},
      {{kFenn, kBuffered, {{kCounter, 1}}}, {{kAddToA, 0x400001}}},
      {{kWithSsi, kBlocks, {{kHsCounter, 2}}, ssi}, {{kAddToReadout, 0x800000}}},
      {{kWithSsi, kBuffered, {{kHsCounter, 2}}, ssi}, {{kAddToReadout, 0x800000}}},
      {{kWithSsi, kToDisk, {{kHsCounter, 2}}, ssi}, {{kAddToReadout, 0x800002}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig(row.plan);
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    EXPECT_EQ(Placements(rig), row.placements);
  }
}

TEST(InputGroups, TheSsiInterfaceGetsItsWordWidthAndClock) {
  // Zaehlart 6 turns the counter into an SSI channel; the other settings are stored under the same
  // counter number.
  InputRig rig({kWithSsi,
                kBlocks,
                {{kHsCounter, 2}},
                {At("Zaehlart", 2, 6), At("SSI", 2, 13), At("SSIClk", 2, 1), At("SSIRes", 2, 1)}});
  EXPECT_EQ(rig.SetUp().card.parameters.Get(76), 13);
  EXPECT_EQ(rig.card.parameters.Get(71), 0xC200);
}

TEST(InputGroups, OldFirmwareTakesItsPolarityFromTheBoardInBufferedModeAndForgetsTheGain) {
  const struct {
    CardModel model;
    Mode mode;
    Word gainWord;
    // Loading can change the stored settings: in the buffered and disk modes old firmware sets PGA
    // back to 0, while block mode sends no gain but keeps the 3. The other two cards send it as 3
    // * 32 = 0x60, with 0x80 on top for the older firmware.
    const char* gainAfterwards;
  } cases[] = {
      {kOldFirmware, kBuffered, 0x80, "\nPGA=0|"},
      {kOldFirmware, kToDisk, 0x00, "\nPGA=0|"},
      {kOldFirmware, kBlocks, 0x00, "\nPGA=3|"},
      {With(kTervano, &CardModel::firmware, 0x21214), kBuffered, 0xE0, "\nPGA=3|"},
      {kTervano, kBuffered, 0x60, "\nPGA=3|"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig({.model = row.model, .mode = row.mode, .settings = {"PGA=3|"}});
    EXPECT_EQ(rig.SetUp().Added().at(0).out[0], row.gainWord);
    EXPECT_THAT(rig.diadem.Text(Subject::Inputs(rig.board, kAnalog)),
                testing::HasSubstr(row.gainAfterwards));
  }
}

TEST(InputGroups, AnErrorEndsTheLoadingAndSetsNoRate) {
  const auto addSecondDevice = [](InputRig& rig) { rig.diadem.AddDevice(rig.board); };
  // With both set, a disk group answers 33; with the code alone it answers 34, as a buffered group
  // does even with both.
  const auto attachBoth = [](InputRig& rig) {
    rig.group.conditionText = "x";
    rig.group.conditionCode = 1;
  };
  // The third value is the device, so the group spreads over two cards, which neither the buffered
  // nor the disk mode accepts.
  const std::vector<HostChannel> twoDevices = {{kAnalog, 0, 1}, {kAnalog, 1, 2}, {kAnalog, 2, 2}};
  const struct {
    InputPlan plan;
    Report error;
    // Counts the add commands up to the error, including one that the card refused: a refusal at
    // the second channel leaves two in the log.
    size_t sent;
    // Runs between building the rig and loading the group, so it can spoil the card, the host or
    // the group. In one case two channels of 2^31 values make 2^32, which a 32-bit count would
    // wrap to 0; it has to be reported as lack of room.
    std::function<void(InputRig&)> arrange;
  } cases[] = {
      {{.channels = {{kBit, 0}, {kAnalog, 0}}}, {61, "\"digital in\""}, 1},
      {{kTervano, kBlocks, Analog({5, 3, 6})}, {12, ""}, 1},
      {{.channels = {{kCounter, 0}, {kBit, 0}, {kCounter, 1}, {kAnalog, 0}}},
       {69, "\"digital in\""},
       3},
      {{.channels = Analog({0, 1, 2})},
       {78, "Kanal 2"},
       2,
       [](InputRig& rig) { rig.card.Fail(Fault::kRefuse, {.after = 1, .only = kAddToA}); }},
      {{.channels = {{kCounter, 0}}},
       {78, "Kanal 1"},
       1,
       [](InputRig& rig) { rig.card.Fail(Fault::kRefuse, {.only = kAddToReadout}); }},
      {{.mode = kBuffered}, {34, "Gruppe 1"}, 0, attachBoth},
      {{.mode = kToDisk}, {33, "Gruppe 1"}, 0, attachBoth},
      {{.mode = kToDisk}, {34, "Gruppe 1"}, 0, [](InputRig& rig) { rig.group.conditionCode = 1; }},
      {{kFenn, kBuffered, twoDevices}, {35, "Gruppe 1"}, 0, addSecondDevice},
      {{kFenn, kToDisk, twoDevices}, {35, "Gruppe 1"}, 0, addSecondDevice},
      {{kFenn, kToDisk, {{kCounter, 0}}, {"Maskierung=1"}}, {57, "", 0}, 0},
      {{.mode = kToDisk},
       {20, "Gruppe 1"},
       0,
       [](InputRig& rig) { rig.diadem.Services().hasRoomForValues = false; }},
      {{kFenn, kToDisk, Analog({0, 1})},
       {20, "Gruppe 1"},
       0,
       [](InputRig& rig) { rig.group.valuesPerChannel = 1u << 31; }},
      {{.mode = kBuffered},
       {20, "Gruppe 1"},
       0,
       [](InputRig& rig) { rig.group.valuesPerChannel = 1 << 29; }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig(row.plan);
    if (row.arrange) row.arrange(rig);
    EXPECT_THAT(rig.SetUp().diadem.Errors(), ElementsAre(row.error));
    EXPECT_THAT(rig.Added(), SizeIs(row.sent));
    // The rate comes after the channels, so a failed loading must not hand one back.
    EXPECT_EQ(rig.group.intervalSet, std::nullopt);
  }
}

TEST(InputGroups, AnEmptyGroupLoadsNothing) {
  for (const Mode mode : {kBuffered, kToDisk, kBlocks}) {
    InputRig rig({.mode = mode, .channels = {}});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    // The log is read without a filter: not a single command of any kind may go out.
    EXPECT_THAT(rig.card.Log(), IsEmpty());
  }
}

TEST(InputGroups, ABufferedGroupGetsRoomForAllItsPasses) {
  InputRig rig({kFenn, kBuffered, Analog({0, 1, 2, 3})});
  rig.group.valuesPerChannel = 250;
  rig.group.passCount = 4;
  HostMemory& first = rig.SetUp().group.ChannelRecords();

  EXPECT_EQ(first.Get<uint32_t>(0x2A), 0u);
  // 4 channels * 250 values * 4 passes.
  EXPECT_EQ(first.Get<uint32_t>(0x3C), 4000u);
  MEMORY_BASIC_INFORMATION buffer{};
  // The record holds just the buffer's address, so its size is read back from Windows, which
  // counts whole pages: 136 * 4096 = 557,056.
  VirtualQuery(first.Get<void*>(0x4E), &buffer, sizeof buffer);
  EXPECT_EQ(buffer.RegionSize, 557'056u);  // 556,288 bytes, in whole pages.
}

TEST(InputGroups, ADeviceTakesOneGroupToDisk) {
  InputRig rig({kFenn, kToDisk, Analog({0, 1, 2})});
  HostMemory& device = *rig.SetUp().diadem.Services().DeviceMemory(1);
  // 3 channels with 1000 values each; the device record and the first channel record must agree.
  EXPECT_EQ(device.Get<uint32_t>(0x3C), 3000u);
  EXPECT_EQ(rig.group.ChannelRecords().Get<uint32_t>(0x3C), 3000u);

  // A buffer address in the device record marks the device as taken, so loading the group again
  // has to fail before anything reaches the card. The log is emptied next, or the first loading
  // would be counted too.
  device.Set(0x38, rig.diadem.Services().Allocate(6000).Address());
  rig.card.TakeLog();
  rig.diadem.InitInputs(rig.group);
  EXPECT_EQ(rig.diadem.Errors(), (Errors{{36, "Gruppe 1"}}));
  EXPECT_THAT(rig.Added(), IsEmpty());
}

TEST(InputGroups, TheRateIsHeldAgainstWhatTheCardCanDo) {
  const std::vector<HostChannel> four = Analog({0, 1, 2, 3});
  const struct {
    InputPlan plan;
    // On the newer cards a converter manages 500,000 values a second: four channels fit at 125,000
    // Hz and not at 125,001. With two converters the busier one decides, whichever it is, so two
    // channels on either allow 250,000 Hz. A high-speed counter with extTakt=2 has a limit of its
    // own, 100,000 Hz.
    int rate;
    bool refused;
  } cases[] = {
      {{kFenn, kBlocks, four}, 125'000, false},
      {{kFenn, kBuffered, four}, 125'001, true},
      {{kOldFirmware, kBlocks, four}, 50'025, false},
      {{kOldFirmware, kBlocks, four}, 50'026, true},
      {{kOldFirmware, kBuffered, four}, 60'000, false},
      {{kTervano, kBlocks, Analog({0, 1, 16})}, 250'000, false},
      {{kTervano, kBlocks, Analog({0, 16, 17})}, 250'001, true},
      {{kFenn, kBlocks, {{kCounter, 0}, {kAnalog, 0}}}, 250'001, true},
      {{kTervano, kBuffered, {{kCounter, 0}, {kAnalog, 0}}}, 500'001, true},
      {{kTervano, kBuffered, {{kCounter, 0}}}, 500'001, false},
      {{kTervano, kToDisk, {{kCounter, 0}}}, 500'001, true},
      {{kFenn, kBlocks, {{kHsCounter, 0}}, {"extTakt=2"}}, 100'000, false},
      {{kFenn, kBlocks, {{kHsCounter, 0}}, {"extTakt=2"}}, 100'001, true},
      {{kFenn, kBlocks, {{kHsCounter, 0}}, {"extTakt=0"}}, 100'001, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig(row.plan);
    rig.group.interval = 1.0 / row.rate;
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (row.refused ? Errors{{16, ""}} : Errors{}));
    // Error 16 is a complaint here and no refusal to go on: the rate is set and handed back even
    // when it is too high.
    EXPECT_NE(rig.group.intervalSet, std::nullopt);
  }
}

TEST(InputGroups, OnlyTheClocksInUseAreSetAndDiademLearnsTheRealRate) {
  const CardModel counterCard = With(kRestricted, &CardModel::name, "ZO/Count8/HS");
  const std::vector<HostChannel> both = {{kAnalog, 0}, {kHsCounter, 0}};
  // 40 MHz / 30 kHz is 1333.3: the sample clock divides by 1333 and runs at 30,008 Hz.
  const struct {
    InputPlan plan;
    // The readout clock is needed only if a channel goes to the readout and extTakt=2 asks for the
    // timer. In block mode a counter behind an analog channel runs with the converter and needs
    // none; leading the group, it does.
    bool sampleClock, readoutClock;
    int rate;
  } cases[] = {
      {{kFenn, kBlocks, both, {"extTakt=2"}}, true, false, 30'008},
      {{kFenn, kBlocks, {{kHsCounter, 0}, {kAnalog, 0}}, {"extTakt=2"}}, true, true, 30'008},
      {{kFenn, kBlocks, {{kCounter, 0}, {kBit, 0}}}, true, false, 30'008},
      {{kFenn, kBuffered, both, {"extTakt=2"}}, true, true, 30'008},
      {{kFenn, kBuffered, both, {"extTakt=1"}}, true, false, 30'008},
      {{counterCard, kBlocks, {{kHsCounter, 0}}, {"extTakt=2"}}, false, true, 30'000},
      {{counterCard, kBlocks, {{kHsCounter, 0}}, {"extTakt=2", "SMS=2"}}, false, false, 30'000},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig(row.plan);
    rig.group.interval = 1.0 / 30'000;
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    // The flag serves as the vector's length, so false expects no command and true exactly one.
    // The card is given the divisor less one, 1333 - 1 = 1332.
    EXPECT_THAT(rig.card.Log(kSampleClock),
                ElementsAreArray(std::vector(row.sampleClock, Sent(kSampleClock, {1332, 0}))));
    EXPECT_THAT(rig.card.Log(kReadoutClock),
                ElementsAreArray(std::vector(row.readoutClock, Sent(kReadoutClock, {1332}))));
    // The rate handed back is rounded to whole hertz. Where the sample clock is not set, it is the
    // requested 30,000.
    EXPECT_EQ(rig.group.intervalSet, 1.0 / row.rate);
  }
}

TEST(InputGroups, AGroupOfCountersLeavesTheSampleClockToTheCardsOtherGroup) {
  InputRig rig({.settings = {"extTakt=2"}});
  // The rig's own group is loaded first by SetUp and sets the sample clock; the counters follow as
  // a second group on the same card.
  HostInputGroup& counters = rig.diadem.AddInputGroup(kBlocks, {{kHsCounter, 0}});
  counters.interval = 0.01;
  rig.SetUp().diadem.InitInputs(counters);

  // 40 MHz / 40,000 gives the first group's 1000 Hz, and 40 MHz / 400,000 the counters' 100 Hz. A
  // second entry for the sample clock would mean that the counters had changed the running rate of
  // the other group.
  EXPECT_THAT(rig.card.Log(kSampleClock), ElementsAre(Sent(kSampleClock, {39'999, 0})));
  EXPECT_THAT(rig.card.Log(kReadoutClock), ElementsAre(Sent(kReadoutClock, {399'999})));
}

TEST(InputGroups, ARateThatCannotBeSetIsNotHandedBack) {
  for (const double interval : {0.0, -1.0, 2.5, 0.001}) {
    SCOPED_TRACE(interval);
    InputRig rig({});
    rig.group.interval = interval;
    // This interval is fine in itself; it fails because the card does not answer the clock
    // command. The other three fail by their value alone.
    if (interval == 0.001) rig.card.Fail(Fault::kSilent, {.only = kSampleClock});
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{16, ""}}));
    // Unlike a rate that is merely too high, which also gives error 16, these leave DIAdem without
    // a real rate.
    EXPECT_EQ(rig.group.intervalSet, std::nullopt);
  }
}

TEST(InputGroups, DebugStopsSurroundTheMarkedChannelsInBlockMode) {
  const struct {
    InputPlan plan;
    // Pairs of boxes, one before and one after a marked channel. Buffered mode shows none, and
    // four channels across both converters give two pairs with single-ended input but one with
    // differential.
    int stops;
  } cases[] = {
      {{kFenn, kBlocks}, 1},
      {{kFenn, kBuffered}, 0},
      {{kTervano, kBlocks, Analog({0, 16, 32, 48})}, 2},
      {{kTervano, kBlocks, Analog({0, 8, 16, 24}), {"Eingangsart=1"}}, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    const std::string names[] = {"DebugStopBeforeChannelSet", "DebugStopAfterChannelSet"};
    InputRig rig(row.plan);
    for (const std::string& name : names) rig.machine.registry.SetInteger(name, 1);

    std::vector<std::string> expected;
    // The boxes must alternate, before and after, for each stop; two before-boxes in a row would
    // fail.
    for (int i = 0; i < row.stops; ++i) expected.insert(expected.end(), {names[0], names[1]});
    EXPECT_EQ(rig.SetUp().machine.messageBoxes.Texts(), expected);
  }
}

}  // namespace
}  // namespace kx9::sim
