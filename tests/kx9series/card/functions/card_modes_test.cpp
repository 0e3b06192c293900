// The switches of a card, which lie in other places on each interface.
#include "kx9series/card/functions/card_modes.h"

#include "tests/kx9series/card/functions/function_test.h"

namespace kx9::driver {
namespace {

// Each switch of a card is a few bits in a parameter that it shares with other switches, and its
// place depends on the card's interface. The helper turns a switch on and off through the function
// under test and compares the whole parameter, while the tests list the places for each model.
// Changes that are not a plain on and off are checked by the exact writes or commands they cause.
class CardModes : public FunctionTest {
 protected:
  // The switch changes just these bits, whatever the others are.
  template <typename Switch>
  void ExpectSwitch(Switch set, int number, int32_t bits) {
    // Turning on starts from all zeros and turning off from all ones, so a switch that disturbs a
    // neighbouring bit fails in one of the two.
    board->parameters.Set(number, 0);
    set(card, true);
    EXPECT_EQ(board->parameters.Get(number), bits);
    board->parameters.Set(number, 0xFFFFFF);
    set(card, false);
    EXPECT_EQ(board->parameters.Get(number), 0xFFFFFF & ~bits);
  }
};

TEST_F(CardModes, FindsTheSwitchesOfAFennCard) {
  Open(sim::kFenn);
  ExpectSwitch(InputModeSet, 2, 1 << 19);
  // On this card a rising edge clears the bit, so the argument is inverted to suit the helper. The
  // Tervano card below sets its bit for a rising edge.
  ExpectSwitch([](int card, bool rising) { TriggerEdgeSet(card, !rising); }, 2, 1 << 4);
  ExpectSwitch(AdConvModeSet, 2, 1 << 22);
  ExpectSwitch(DaConvModeSet, 2, 1 << 23);
  ExpectSwitch(PeriodClockSet, 2, 1 << 14);

  Forget();
  board->parameters.Set(2, 0xFF);
  board->parameters.Set(0x37, 0xFF);
  HardwareAdDisable(card);
  SmsBitsClear(card);
  // From 0xFF the first call clears bit 3 and the second clears bits 4 and 5.
  EXPECT_EQ(TakeWrites(), (Writes{{2, 0xF7}, {0x37, 0xCF}}));

  Open(sim::kNewerBoard);
  AdConvModeSet(card, true);
  AdConvModeSet(card, false);
  // On this board switching off does more than clear bit 22: it also sets bit 3.
  EXPECT_EQ(TakeWrites(), (Writes{{2, 0x400000}, {2, 0x000008}}));
}

TEST_F(CardModes, FindsTheSwitchesOfATervanoCard) {
  Open(sim::kTervano);
  ExpectSwitch(InputModeSet, 2, 1 << 0);
  ExpectSwitch(TervanoInputModeSet, 4, 1 << 2);
  ExpectSwitch(TriggerEdgeSet, 3, 1 << 13);
  ExpectSwitch(DaConvModeSet, 2, 1 << 5);

  Forget();
  board->parameters.Set(2, 0);
  AdConvModeSet(card, true);
  CardSettings(card).dualConverter = false;
  AdConvModeSet(card, false);
  // Switching on with two converters sets bits 15 and 16 together. Switching off clears both, even
  // though the card has been changed to a single converter in between.
  EXPECT_EQ(TakeWrites(), (Writes{{2, 0x18000}, {2, 0}}));
}

TEST_F(CardModes, SendsTriggerAndRunModes) {
  Open(sim::kFenn);
  TriggerModeSet(card, {.hardware = true, .both = true});
  TriggerModeSet(card, {.both = true, .output = true});
  TriggerModeSet(card, {.hardware = true, .acquisition = true, .realtime = true});
  TriggerDelaySet(card, 600);
  SmsModeSet(card, SmsMode::kSlave);
  // The value 3 is no mode; it fails and leaves no entry in the log.
  EXPECT_EQ(SmsModeSet(card, SmsMode{3}), CardResult::kFailure);
  RunControlSet(card, RunControl::kArmed);

  // The both flag counts only with the hardware trigger: together they give 0xC00000, while both
  // with output gives just 2.
  EXPECT_THAT(board->Log(),
              ElementsAre(Sent({115, 5}, {0xC00000}), Sent({115, 5}, {2}),
                          Sent({115, 5}, {0x800005}), sim::WritesParameter(242, 3),
                          Sent({115, 6}, {600}), Sent({116, 21}, {2}), sim::WritesParameter(1, 6)));
}

}  // namespace
}  // namespace kx9::driver
