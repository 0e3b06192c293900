// Outputs that DIAdem writes value by value: analog, digital, PWM and relays.

#include "tests/kx9series/gpi/output/output_test.h"

namespace kx9::sim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using SingleOutputs = OutputTest;

// The scale makes code 524287 exactly 10 V. This range starts at zero, so 600000 is cut to 524287
// and -5 to 0, and the value for OnlineOutput sends nothing.
TEST_F(SingleOutputs, AnalogValuesAreLimitedToTheBoardsRange) {
  Install({kFenn});
  ConfigureBoard({"OutputRange=1"});
  HostOutputGroup& group = Start({{"Analog_Out", 3}, {"Analog_Out", 1}, {"OnlineOutput", 0}});
  EXPECT_EQ(group.ScalingOf(0), (ChannelScaling{20.0 / 1048574, 0, 4}));

  EXPECT_THAT(Write(group, {600000, -5, 1}),
              ElementsAre(Sent({105}, {3, 524287}), Sent({105}, {1, 0})));
  EXPECT_THAT(Write(group, {}), IsEmpty());
}

TEST_F(SingleOutputs, APortIsReadAndWrittenOnceAndOnlyWhenItChanges) {
  Card& card = Install({kFenn});
  HostOutputGroup& group =
      Start({{"Digital_Out_Bit", 0}, {"Digital_Out_Bit", 17}, {"Digital_Out_Byte", 1}});
  // Bit 0 gives 0x01, byte 1 gives 0xFF00 and bit 17 gives 0x020000; together they are the lines
  // switched to output.
  EXPECT_EQ(card.outputs.ports[0].outputLines, 0x02FF01);

  // Any of the three channels may change the port, so their bits are merged into one write. The 2
  // sets its bit just as 1 would, and 0x1A5 keeps its low byte 0xA5.
  EXPECT_THAT(Write(group, {2, 1, 0x1A5}),
              ElementsAre(Sent({107}, {0}), Sent({108}, {0, 0x02A501})));
  EXPECT_THAT(Write(group, {1, 1, 0xA5}), ElementsAre(Sent({107}, {0})));
  // Just the first channel gets a new value; the other two keep their last ones in the merged
  // pattern.
  EXPECT_THAT(Write(group, {0}), Contains(Sent({108}, {0, 0x02A500})));
}

TEST_F(SingleOutputs, TervanoPortsHaveSixteenLinesAndExtensionsTheirOwnPorts) {
  machine.registry.SetInteger("NumberOfTTLExtensions0", 1);
  Install({kTervano});
  HostOutputGroup& group =
      Start({{"Digital_Out_Word", 0}, {"Digital_Out_Byte", 3}, {"Digital_Out_Bit", 70}});
  // With 16 lines to a port, byte 3 is the upper half of port 1, so 0x81 becomes 0x8100. Bit 70 is
  // 4 * 16 + 6, which is port 4 with mask 0x40. The word drops what lies above 16 bits.
  EXPECT_THAT(
      Write(group, {0x71234, 0x81, 1}),
      IsSupersetOf({Sent({108}, {0, 0x1234}), Sent({108}, {1, 0x8100}), Sent({108}, {4, 0x40})}));
}

TEST_F(SingleOutputs, APortThatCannotBeReadIsNotWritten) {
  Card& card = Install({kFenn});
  HostOutputGroup& group = Start({{"Digital_Out_Bit", 0}, {"Digital_Out_Bit", 1}});
  // The read comes first and serves both bits, so one missing answer is enough to hold back the
  // whole port.
  card.Fail(Fault::kSilent, {.times = 1});
  Write(group, {1, 1});
  EXPECT_EQ(card.outputs.ports[0].written, 0);
}

TEST_F(SingleOutputs, PulseWidthTakesItsSettingsByOrderAndIsWrittenWhenItChanges) {
  Card& card = Install({kFenn});
  ConfigureOutputs("PWM_Out", {"PWMArr=1000|", "PWMDiv=2|"});
  // The first PWM channel takes the first entry of each list although it drives output 1. At 1000
  // Hz the period is 10000 ticks, sent as one less.
  HostOutputGroup& group = Start({{"PWM_Out", 1}, {"Freq_Change", 1}});
  EXPECT_THAT(card.Log(), IsSupersetOf({Sent({118, 13}, {2}), Sent({118, 11}, {1, 9999, 0})}));
  EXPECT_EQ(group.ScalingOf(0), (ChannelScaling{1, -100, 7}));
  EXPECT_EQ(group.ScalingOf(1), (ChannelScaling{1, 0, 6}));

  // A value counts two-hundredths of the period: 50 / 200 * 10000 = 2500.
  EXPECT_THAT(Write(group, {50.0}), ElementsAre(Sent({118, 9}, {1, 2500})));
  // An unchanged width is not sent again, and a frequency of zero is passed over.
  EXPECT_THAT(Write(group, {50.0, 0.0f}), IsEmpty());

  // At 2000 Hz the period is 5000 ticks, and the high time shrinks with it to stay at a quarter.
  Write(group, {50.0, 2000.0f});
  EXPECT_EQ(card.outputs.pwm[1], (PwmOutput{.period = 5000, .highTime = 1250}));
  // 100 / 200 * 5000 is 2500 again, but it must be sent because the card now holds 1250.
  EXPECT_THAT(Write(group, {100.0}), ElementsAre(Sent({118, 9}, {1, 2500})));
}

TEST_F(SingleOutputs, TervanoPulseWidthIsInvertedAndARefusedValueIsWrittenAgain) {
  Card& card = Install({kTervano});
  ConfigureOutputs("PWM_Out", {"PWMArr=1000|"});
  HostOutputGroup& group = Start({{"PWM_Out", 0}});
  EXPECT_EQ(group.ScalingOf(0), (ChannelScaling{-1, 100, 7}));

  card.Fail(Fault::kRefuse, {.times = 1});
  Write(group, {50.0});
  // A refused width does not count as written, so the same value goes out again. Inverted, 50
  // leaves 1 - 50 / 200 of the 500 ticks, which is 375.
  EXPECT_THAT(Write(group, {50.0}), ElementsAre(Sent({118, 9}, {0, 375})));
}

TEST_F(SingleOutputs, AChangeOfFrequencyKeepsTheInvertedWidthOrNoneBeforeTheFirstValue) {
  Install({kTervano});
  ConfigureOutputs("PWM_Out", {"PWMArr=1000|"});
  HostOutputGroup& group = Start({{"Freq_Change", 0}, {"PWM_Out", 0}});
  // The frequency comes first in the group, when no width is known yet, so its high time is 0 and
  // not the inverted full period. The width then follows as 750 of 1000 ticks.
  EXPECT_THAT(Write(group, {500.0f, 50.0}),
              ElementsAre(Sent({118, 11}, {0, 999, 0}), Sent({118, 9}, {0, 750})));
  // The new period takes the width along in one command: three quarters of 2000 ticks.
  EXPECT_THAT(Write(group, {250.0f}), ElementsAre(Sent({118, 11}, {0, 1999, 1500})));
}

TEST_F(SingleOutputs, APwmFrequencyThatCannotBeSetIsReported) {
  Install({kFenn});
  ConfigureOutputs("PWM_Out", {"PWMArr=0,5|"});
  // The text uses a decimal comma, so this asks for half a hertz.
  EXPECT_THAT(ErrorsOf({{"PWM_Out", 0}}), ElementsAre(Report{78, "Kanal 1"}));
}

TEST_F(SingleOutputs, AFrequencyOutputKeepsItsPulseWidth) {
  Install({kFenn});
  ConfigureOutputs("PWM_Out", {"PWMArr=25|", "PWMOrFM=1|"});
  HostOutputGroup& group = Start({{"PWM_Out", 0}});
  // Here the value is the frequency and PWMArr the width in percent: 500 Hz gives 20000 ticks, 25
  // percent of them high. Unlike command 118, 11, this one takes the period without subtracting
  // one.
  EXPECT_THAT(Write(group, {500.0}), ElementsAre(Sent({118, 12}, {0, 20000, 5000})));
  // Zero has no period, so the output falls to 2 Hz, 5000000 ticks.
  EXPECT_THAT(Write(group, {0.0}), ElementsAre(Sent({118, 12}, {0, 5000000, 1250000})));
  EXPECT_THAT(Write(group, {1e9}), IsEmpty());
}

TEST_F(SingleOutputs, ARelayLeavesTheOthersAlone) {
  CardModel model = kTervano;
  model.digitalExtension = 8;
  Install({model});
  HostOutputGroup& group = Start({{"Relais_Out", 2}, {"Relais_Out", 0}});
  // The first number is a mask with a zero at the relay to change, the second its new state. Here
  // 2 switches off, whereas Digital_Out_Bit takes 2 as on.
  EXPECT_THAT(Write(group, {3, 2}),
              ElementsAre(Sent({119, 3}, {0xFFFFFB, 4}), Sent({119, 3}, {0xFFFFFE, 0})));
}

TEST_F(SingleOutputs, SetUpStopsAtTheFirstChannelThatTheCardCannotServe) {
  CardModel withModule = kTervano;
  withModule.digitalExtension = 1;
  withModule.ttlLines = 40;
  withModule.firmware = 0x11003;
  Install({kOldFirmware, withModule});
  ConfigureOutputs("PWM_Out", {"PWMArr=6,9|"});
  ConfigureOutputs("PWM_Out", {"PWMArr=50|", "PWMOrFM=1|"}, 1);

  const struct {
    HostChannel channel;
    Report error;
  } cases[] = {
      {{"Analog_Out", 4}, {8, "", 0}},        {{"Analog_Out", 16, 2}, {8, "", 0}},
      {{"Digital_Out_Bit", 24}, {8, "", 0}},  {{"Digital_Out_Byte", -1}, {8, "", 0}},
      {{"Digital_Out_Word", 2}, {8, "", 0}},  {{"Digital_Out_Word", 2, 2}, {4, "Kanal 2", 1}},
      {{"Analog_Function", 4}, {8, "", 0}},   {{"PWM_Out", 0}, {71, "", 0}},
      {{"PWM_Out", 2}, {8, "", 0}},           {{"PWM_Out", 0, 2}, {76, "", 0}},
      {{"Relais_Out", 0}, {76, "Relais", 1}}, {{"Analog_Out", 0, 3}, {53, "", 1}},
  };
  for (const auto& [channel, error] : cases) {
    SCOPED_TRACE(channel.type + " " + std::to_string(channel.number));
    // The first channel is valid and the last is not, so a single report shows that set-up went
    // past the one and never reached the other.
    EXPECT_THAT(ErrorsOf({{"Analog_Out", 15, 2}, channel, {"Analog_Out", 99}}), ElementsAre(error));
  }
}

TEST_F(SingleOutputs, GoToRestAtTheEndOnlyWhenTheBoardSaysSo) {
  Card& card = Install({kTervano});
  ConfigureOutputs("PWM_Out", {"PWMArr=1000|"});
  HostOutputGroup& group = Start({{"Analog_Out", 2}, {"Digital_Out_Bit", 20}, {"PWM_Out", 1}});
  card.TakeLog();
  diadem.ResetOutputs(group);
  EXPECT_THAT(card.TakeLog(), IsEmpty());

  ConfigureBoard({"AusgHalt=1"});
  diadem.ResetOutputs(group);
  // Bit 20 lies in port 1, yet both ports are cleared, and without a read first. The PWM gets a
  // plain width of 0; a value of 0 through the inverted scale would mean the full period.
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent({105}, {2, 0}), Sent({108}, {0, 0}),
                                          Sent({108}, {1, 0}), Sent({118, 9}, {1, 0})));
}

}  // namespace
}  // namespace kx9::sim
