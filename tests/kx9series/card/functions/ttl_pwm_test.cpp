// TTL ports, relays and PWM outputs.
#include <cmath>

#include "kx9series/card/functions/pwm.h"
#include "kx9series/card/functions/ttl.h"
#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

using Ttl = FunctionTest;
using Pwm = FunctionTest;

TEST_F(Ttl, DrivesPortsRelaysAndExtensions) {
  Open(sim::kFenn);
  board->inputs.SetPortLevels(0, 0xFFFFFF);
  EXPECT_EQ(TtlGetPort(card, 0), 0xFFFFFF);
  // Reads the port before writing it, since the card takes a whole port at a time: 0xFFFFFF
  // without bit 4 is 0xFFFFEF.
  TtlPutBit(card, 0, 4, false);
  TtlSetDirection(card, 4, TtlDirection::kOutput);
  TtlSetRelay(card, ~4, 4);
  TtlExtensionConfigure(card, 2);
  EXPECT_THAT(board->Log(), ElementsAre(Sent({107}, {0}), Sent({107}, {0}),
                                        Sent({108}, {0, 0xFFFFEF}), Sent({109}, {4, 1}),
                                        Sent({119, 3}, {0xFFFFFB, 4}), Sent({119, 1}, {2, 1, 1})));

  board->Fail(Fault::kRefuse);
  // A card that refuses the command gives -2, and a number that was never opened gives -1.
  EXPECT_EQ(static_cast<int>(TtlSetRelay(card, 0, 0)), -2);
  EXPECT_EQ(static_cast<int>(TtlSetRelay(card + 1, 0, 0)), -1);
}

TEST_F(Pwm, DividesTheClockOfEachChannel) {
  Open(sim::kTervano);
  // Channel 1 divides 500 kHz and channel 2 divides 10 MHz, so 1000 Hz needs 500 and 10,000 ticks.
  // The period is sent less one, the duty of 25 percent as 125 and 2500.
  PwmFrequencySet(card, 1, 1000, 25);
  PwmFrequencySet(card, 2, 1000, 25);
  for (const double frequency : {0.0, -1.0, 0.5, 1e9, HUGE_VAL, std::nan("")}) {
    EXPECT_EQ(PwmFrequencySet(card, 2, frequency, 25), CardResult::kNotDone) << frequency;
  }
  // One more than 24 bits can hold.
  EXPECT_EQ(SetPwmDutyPercent(card, 1, 0x1000000, 50), CardResult::kFailure);
  // 12.5 percent of 500 is 62.5 and is cut to 62. Unlike above, the period is sent as it stands.
  SetPwmDutyPercent(card, 1, 500, 12.5);
  PwmChannelValueSet(card, 1, 77);
  PwmModeSet(card, 2);

  EXPECT_THAT(
      board->Log(),
      ElementsAre(Sent({118, 11}, {1, 499, 125}), Sent({118, 11}, {2, 9999, 2500}),
                  Sent({118, 12}, {1, 500, 62}), Sent({118, 9}, {1, 77}), Sent({118, 13}, {2})));
}

TEST_F(Pwm, EnablesTheChannelOnANewerBoard) {
  Open(sim::kNewerBoard);
  board->parameters.Set(181, 5);
  for (const int channel : {0, 7, 9}) {
    EXPECT_EQ(PwmFrequencySet(card, channel, 1000, 50), CardResult::kOk);
  }
  // Channel 0 sets bit 8 and channel 7 sets bit 15, which adds 0x8100 to the 5 already there.
  // Channel 9 succeeds but sets no bit.
  EXPECT_EQ(board->parameters.Get(181), 0x8105);
}

TEST_F(Pwm, SwitchesTheSingleOutput) {
  Open(sim::kFenn);
  board->parameters.Set(2, 0xEFFFFF);
  PwmOutputOn(card, 500);
  PwmOutputOff(card);
  // Switching on sets bit 20 and clears bit 21 before the value is written. Switching off starts
  // from that result and clears bits 20, 16, 15 and 10.
  EXPECT_EQ(TakeWrites(), (Writes{{2, 0xDFFFFF}, {81, 500}, {2, 0xCE7BFF}}));
}

}  // namespace
}  // namespace kx9::driver
