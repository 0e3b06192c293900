// Each kind of input channel: which numbers a card has, what it is told, and DIAdem's scaling.
#include "common/text.h"
#include "tests/kx9series/gpi/input/input_rig.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The number of converter codes a range is divided into; a span of 20 gives 20 / 1048576 per code.
constexpr double kCodes = 1 << 20;

const CardModel kOldTervano = With(kTervano, &CardModel::firmware, 0x21214);
const CardModel kEncoderModule = With(With(kFenn, &CardModel::name, "ZO/Inkr/6/HS"),  //
                                      &CardModel::counters, 12);

CardModel TervanoWithEncoders(int32_t word) {
  return With(kTervano, &CardModel::digitalExtension, word);
}

// The same choice of range has to reach both sides: DIAdem through the scaling and the card
// through the gain word. If they disagreed, every measured value would be wrong by a constant
// factor or offset.
TEST(InputChannels, DiademIsGivenTheScalingOfTheRangeThatTheCardIsSetTo) {
  const struct {
    CardModel model;
    std::vector<std::string> settings;
    // On the first card each PGA step halves the span: PGA=3 gives 20 / 8 = 2.5. Bip=0 halves it
    // again to 1.25 and moves the offset to the middle, 0.625. A step the card does not know falls
    // back to the full 20.
    double span, offset;
    // The gain step starts at bit 5 and 0x80 marks a unipolar range, so PGA=3 with Bip=0 is 3 * 32
    // + 128 = 0xE0. InputRange=1 shifts the offset but leaves this word alone.
    Word gainWord;
  } cases[] = {
      {kFenn, {}, 20, 0, 0x00},
      {kFenn, {"PGA=2|"}, 5, 0, 0x40},
      {kFenn, {"PGA=3|", "Bip=0|"}, 1.25, 0.625, 0xE0},
      {kFenn, {"InputRange=1"}, 20, 10, 0x00},
      {kFenn, {"PGA=7|"}, 20, 0, 0x00},
      {kTervano, {"PGA=4|"}, 10, 0, 0x20},
      {kTervano, {"PGA=-1|", "Bip=0|"}, 10, 5, 0x80},
      {kOldTervano, {"PGA=5|"}, 20, 0, 0x00},
      {kTervano, {"PGA=1|", "Bip=0|"}, 5, 2.5, 0xA0},
      {With(kFenn, &CardModel::firmware, 0x20909), {"PGA=2|", "Bip=0|"}, 20, 0, 0x00},
      {kOldTervano, {"PGA=3|", "Bip=0|"}, 2.5, 0, 0x60},
      {With(kOldTervano, &CardModel::analogExtension, 7), {"PGA=2|"}, 0.2, 0, 0x40},
      {With(kOldTervano, &CardModel::analogExtension, 1), {"PGA=2|"}, 20, 0, 0x00},
  };
  // The row must be bound by reference: its address minus the start of the table is the index
  // shown when a case fails.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig({.model = row.model, .settings = row.settings});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    EXPECT_EQ(rig.group.ScalingOf(0), (ChannelScaling{row.span / kCodes, row.offset}));
    EXPECT_EQ(rig.Added().at(0).out[0], row.gainWord);
  }
}

TEST(InputChannels, NoScaleHandsOverConverterCodes) {
  // The factor reduces 2^20 codes to the converter's own width: 1/16 leaves 65536 codes and 1/256
  // leaves 4096. The offset is half of that, so codes start at zero. PGA=2 plays no part.
  for (const auto& [model, scaling] : {std::pair{kFenn, ChannelScaling{1.0 / 16, 32768}},
                                       std::pair{kTwelveBit, ChannelScaling{1.0 / 256, 2048}}}) {
    InputRig rig({.model = model, .settings = {"PGA=2|"}});
    // Has to be in the registry before SetUp loads the group.
    rig.machine.registry.SetInteger("NoScale", 1);
    EXPECT_EQ(rig.SetUp().group.ScalingOf(0), scaling);
  }
}

TEST(InputChannels, ALinearisedChannelNeedsItsCurveFileAndAKnownRange) {
  const ChannelScaling singles{1, 0, 6};
  const struct {
    const char* file;
    int inputRange;
    Errors errors;
    // A named but missing file is reported and the channel still gets its scaling; with no name at
    // all, or with an unknown range, it gets none.
    std::optional<ChannelScaling> scaling;
  } cases[] = {
      {"curves.txt", 2, {}, singles},
      {"missing.txt", 0, {{54, "", 0}}, singles},
      {nullptr, 0, {{54, "", 0}}, std::nullopt},
      {"curves.txt", 3, {{37, "", 0}}, std::nullopt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig({.settings = {"Maskierung=1", Concat("InputRange=", row.inputRange)}});
    rig.machine.hostFolder.Write("curves.txt", "1\t2\t\r\n");
    // Without a file the setting is left out altogether, which is a different case from a path
    // that leads nowhere.
    if (row.file) rig.settings.push_back("datname=" + rig.machine.hostFolder.Path(row.file));
    EXPECT_EQ(rig.SetUp().diadem.Errors(), row.errors);
    EXPECT_EQ(rig.group.ScalingOf(0), row.scaling);
  }
}

TEST(InputChannels, EachKindEndsAtTheCardsLastChannel) {
  // This one extension bit moves the last counter from 4 to 6.
  const CardModel withEncoder = With(kTervano, &CardModel::extensions, 1 << 13);
  const struct {
    CardModel model;
    const char* type;
    // Numbers start at 0 and count whole units: 24 lines end at bit 23 and byte 2, and 40 lines
    // hold two full words, so the last word is 1 and the remaining 8 lines make none. Differential
    // input halves the analog channels, and an unknown type is treated as analog.
    int last;
    std::vector<std::string> settings;
  } cases[] = {
      {kFenn, kAnalog, 15},
      {kFenn, "No_Such_Type", 15},
      {kFenn, kAnalog, 7, {"Eingangsart=1"}},
      {With(kTervano, &CardModel::analogExtension, 2), kAnalog, 127},
      {With(kTervano, &CardModel::analogExtension, 8), kAnalog, 192},
      {kFenn, kBit, 23},
      {kFenn, kByte, 2},
      {With(kFenn, &CardModel::ttlLines, 16), kWord, 0},
      {With(kTervano, &CardModel::ttlLines, 40), kWord, 1},
      {With(kFenn, &CardModel::highSpeedCounters, 4), kCounter, 3},
      {With(kFenn, &CardModel::counters, 4), kHsCounter, 1},
      {With(kPeriphery, &CardModel::highSpeedCounters, 6), kCounter, 3},
      {kEncoderModule, kHsCounter, 11},
      {kTervano, kCounter, 4},
      {withEncoder, kCounter, 6},
      {TervanoWithEncoders(0x0304), kCounter, 8},
      {TervanoWithEncoders(0x5304), kCounter, 11},
      {TervanoWithEncoders(0x5304), kHsCounter, 10},
      // A PWM module counts its outputs in the same bits, and they are no counters.
      {TervanoWithEncoders(0x5305), kHsCounter, 4},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    // The first error ends the walk, so the third channel gets no scaling.
    InputRig rig({row.model,
                  Mode::kSingleValues,
                  {{row.type, row.last}, {row.type, row.last + 1}, {row.type, 0}},
                  row.settings});
    // The error names the channel by its place in the group, counted from 1, and not by its number
    // on the card. So the last number passed and the one after it did not.
    EXPECT_EQ(rig.SetUp().diadem.Errors(), (Errors{{4, "Kanal 2"}}));
    EXPECT_EQ(rig.group.ScalingOf(2), std::nullopt);
  }
}

TEST(InputChannels, WhatACardCannotServeIsReported) {
  const CardModel module = With(kPeriphery, &CardModel::highSpeedCounters, 1);
  const struct {
    CardModel model;
    HostChannel channel;
    // Error 70 means the card has none of that kind, 4 that the number is out of range, and 53
    // that the channel names a second device where there is just one. The extreme numbers must be
    // caught before any arithmetic: INT32_MAX times 16 lines would overflow.
    Report error;
    std::vector<std::string> settings;
  } cases[] = {
      {With(module, &CardModel::analogInputs, 1), {kAnalog, 0}, {70, "Analog In"}},
      {module, {kBit, 0}, {70, "Digital In"}},
      {module, {kWord, 0}, {70, "Digital In"}},
      {module, {kHsCounter, 0}, {70, "HS Counter In"}},
      {kFenn, {kHsCounter, 1}, {4, "Kanal 1"}, {At("Zaehlart", 1, 6)}},
      {With(kTervano, &CardModel::extensions, 1 << 13),
       {kHsCounter, 1},
       {4, "Kanal 1"},
       {At("Zaehlart", 1, 5)}},
      {kFenn, {kAnalog, INT32_MIN}, {4, "Kanal 1"}},
      {kFenn, {kWord, INT32_MAX}, {4, "Kanal 1"}},
      {kFenn, {kCounter, -1}, {4, "Kanal 1"}},
      {kFenn, {kAnalog, 0, 2}, {53, ""}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig({row.model, Mode::kSingleValues, {row.channel}, row.settings});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), ElementsAre(row.error));
  }
}

TEST(InputChannels, ADigitalChannelSwitchesJustItsOwnLinesToInput) {
  InputRig rig({kTervano, Mode::kSingleValues, {{kBit, 150}, {kByte, 1}, {kWord, 1}}});
  rig.machine.registry.SetInteger("NumberOfTTLExtensions0", 1);
  EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());

  std::vector expected{Sent(kLineDirection, {150, 0})};
  for (int line = 8; line < 32; ++line) expected.push_back(Sent(kLineDirection, {line, 0}));
  // The whole log is compared in order, so a direction sent for any further line fails the test.
  EXPECT_THAT(rig.card.Log(kLineDirection), ElementsAreArray(expected));
  EXPECT_EQ(rig.group.KindOf(2), 4);
  EXPECT_EQ(rig.group.ScalingOf(2), ChannelScaling{});
  EXPECT_EQ(rig.group.Record().Get<uint16_t>(0x17), 4096);
  EXPECT_EQ(rig.card.parameters.Get(1), 0b011);
}

TEST(InputChannels, ACounterIsScaledByItsResolutionOrTheUnitOfItsTimeStamp) {
  const struct {
    CardModel model;
    HostChannel channel;
    // The unit is stored under both Aufloesung and IkrTRes; which of them counts depends on the
    // channel.
    int mode, unit;
    // An ordinary counter in mode 1 is scaled by 10^unit, so unit 2 gives 100. A time stamp starts
    // at 1e-7 and grows a thousandfold per unit: 1e-4 for 1 and 0.1 for 2. Unit 4 has no factor,
    // which leaves the channel unscaled without an error.
    std::optional<double> factor;
    // On the encoder module the bit is the channel number less 6: channel 6 sets bit 0 and channel
    // 8 bit 2. The other card leaves this parameter at 0 although IkrTDir is set there too.
    Word directions;
  } cases[] = {
      {kFenn, {kCounter, 0}, 0, 2, 1, 0},
      {kFenn, {kCounter, 0}, 1, 2, 100, 0},
      {kEncoderModule, {kHsCounter, 5}, 5, 0, 1, 0},
      {kEncoderModule, {kHsCounter, 6}, 5, 0, 1e-7, 0b1},
      {kEncoderModule, {kHsCounter, 8}, 5, 2, 0.1, 0b100},
      {kEncoderModule, {kHsCounter, 8}, 5, 4, std::nullopt, 0b100},
      {TervanoWithEncoders(0x5304), {kCounter, 7}, 5, 1, 1, 0},
      {TervanoWithEncoders(0x5304), {kCounter, 8}, 5, 1, 1e-4, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    const int number = row.channel.number;
    InputRig rig({row.model,
                  Mode::kSingleValues,
                  {row.channel},
                  {At("Zaehlart", number, row.mode), At("Aufloesung", number, row.unit),
                   At("IkrTRes", number, row.unit), At("IkrTDir", number, 1)}});
    EXPECT_THAT(rig.SetUp().diadem.Errors(), IsEmpty());
    EXPECT_EQ(rig.group.ScalingOf(0),
              row.factor ? std::optional(ChannelScaling{*row.factor}) : std::nullopt);
    EXPECT_EQ(rig.card.parameters.Get(79), row.directions);
  }
}

TEST(InputChannels, CountersGetTheirSettingsAndOnlyTheFirstIsEnabled) {
  // The settings are lists by counter number and not by place in the group: 77 belongs to counter
  // 1, which comes first here. Zaehlart likewise gives counter 0 mode 1, counter 1 mode 0 and
  // counter 2 mode 5.
  InputRig rig({kTervano,
                Mode::kSingleValues,
                {{kCounter, 1}, {kCounter, 0}, {kHsCounter, 2}},
                {"Zaehlart=1|0|5|", "Aufloesung=3|", "Counter=0|77|", "extFlanke=0|1|0|",
                 "InkrHWRstFln=0|0|1|", "InkrInter=0|0|1|", "extTakt=1"}});
  rig.SetUp();

  // In most of these masks the bit is the counter's number, so 0b010 stands for counter 1 and
  // 0b100 for counter 2. In parameter 74 counter 2 lands on bit 4 instead.
  const std::pair<int, Word> expected[] = {{69, 0b010}, {70, 0b010}, {83, 77},      {81, 3},
                                           {71, 0b100}, {72, 0b100}, {74, 0b010000}};
  for (const auto& [number, value] : expected) {
    EXPECT_EQ(rig.card.parameters.Get(number), value) << "parameter " << number;
  }
  EXPECT_TRUE(rig.card.parameters.Get(2) & 1 << 14);
}

TEST(InputChannels, TheModeSaysWhatBecomesOfTheGroup) {
  const struct {
    // Turns a single-value group into an interrupt group during setup. A group that already
    // arrives in interrupt mode is refused with error 22 and keeps its mode.
    Mode mode;
    int interruptSwitch;
    Mode afterwards;
    Errors errors;
  } cases[] = {
      {Mode::kSingleValues, 0, Mode::kSingleValues},
      {Mode::kSingleValues, 1, Mode::kInterrupt},
      {Mode{2}, 0, Mode{2}, {{22, "Gruppe 1"}}},
      {Mode::kInterrupt, 1, Mode::kInterrupt, {{22, "Gruppe 1"}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    InputRig rig(
        {.mode = row.mode, .settings = {Concat("InterruptMeasureMode=", row.interruptSwitch)}});
    EXPECT_EQ(rig.SetUp().diadem.Errors(), row.errors);
    EXPECT_EQ(rig.group.CurrentMode(), row.afterwards);
    // Single values are not set up as a running list, so no channel may be added to the card in
    // any of these cases.
    EXPECT_THAT(rig.Added(), IsEmpty());
  }
}

}  // namespace
}  // namespace kx9::sim
