// Finding the cards, and setting DIAdem's devices up on them.

#include "tests/kx9series/gpi/measurement/measurement_test.h"
#include "tests/support/card_log.h"

namespace kx9::sim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// The number of a card parameter that is 1 once the boards are initialised and 0 after the devices
// are closed.
constexpr int kRunControl = 1;

class Devices : public MeasurementTest {
 protected:
  // What the first card is sent when its device is set up with these settings.
  std::vector<Exchange> SetUpWith(const std::vector<std::string>& settings) {
    // The log is emptied after InitBoards and taken before CloseDevices, so the result holds the
    // exchanges of InitDevices alone. Closing at the end lets a test call this several times with
    // other settings; the parameters can still be read from the card afterwards.
    ConfigureBoard(settings);
    diadem.InitBoards();
    machine.CardAt(0).TakeLog();
    diadem.InitDevices();
    const std::vector<Exchange> log = machine.CardAt(0).TakeLog();
    diadem.CloseDevices();
    return log;
  }

  bool ParameterBit(int number, int bit) {
    // The shift binds more tightly than the mask, so this is (value >> bit) & 1.
    return machine.CardAt(0).parameters.Get(number) >> bit & 1;
  }
};

TEST_F(Devices, EachDeviceGetsALockedBlockThatDescribesItsCard) {
  Install({kFenn, kTervano});
  // Just the second board is configured, so the two devices' blocks can be compared: with
  // OutputRange=1 the lower limit at 0x30 is 0, while the first device, left as it was, has
  // -524288.
  ConfigureBoard({"OutputRange=1"}, 1);
  const Card& card = machine.CardAt(1);
  diadem.InitBoards();
  EXPECT_EQ(card.parameters.Get(kRunControl), 1);
  diadem.InitDevices();

  const HostMemory& block = *diadem.Services().DeviceMemory(2);
  const uintptr_t window = machine.driver.WindowOf(card);
  EXPECT_EQ(block.Get<uintptr_t>(0x04), window);
  EXPECT_EQ(block.Get<uintptr_t>(0x0C), window + 0x10);
  EXPECT_EQ(block.Get<int32_t>(0x28), 1);
  EXPECT_EQ(block.Get<uint8_t>(0x2C), 1);
  EXPECT_EQ(block.Get<int32_t>(0x30), 0);
  EXPECT_EQ(block.Get<int32_t>(0x34), 524287);
  EXPECT_EQ(block.Get<void*>(0x38), nullptr);
  EXPECT_EQ(diadem.Services().DeviceMemory(1)->Get<int32_t>(0x30), -524288);

  const auto* registers = reinterpret_cast<const void*>(window);
  // Both the 76 bytes of the device's block and the card's registers have to be locked. The
  // registers are also exempted from supervision, over a larger range than the locked one.
  EXPECT_THAT(diadem.Services().lockedRanges,
              IsSupersetOf({MemoryRange{block.Address(), 76}, MemoryRange{registers, 0x999}}));
  EXPECT_THAT(diadem.Services().unsupervisedRanges, Contains(MemoryRange{registers, 0xFFFF}));

  diadem.CloseDevices();
  EXPECT_EQ(card.parameters.Get(kRunControl), 0);
}

TEST_F(Devices, ACardWhoseLockWasLeftSetIsRestarted) {
  Card& card = Install({kTervano});
  // What Install sent is dropped, so a reset found below comes from InitBoards. A card whose lock
  // is free must not be restarted.
  card.TakeLog();
  diadem.InitBoards();
  EXPECT_THAT(card.Log(kHostReset), IsEmpty());

  // The lock is set with nobody there to release it. InitBoards has to reset the card, bring it
  // back up to the kernel stage and leave the lock free.
  card.SetFlag(HostFlag::kLocked);
  diadem.InitBoards();
  EXPECT_THAT(card.Log(kHostReset), Not(IsEmpty()));
  EXPECT_EQ(card.CurrentStage(), Stage::kKernel);
  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(Devices, TheBoardSettingsReachAFennCard) {
  Card& card = Install({kFenn});
  const std::vector<Exchange> log = SetUpWith({"Eingangsart=1", "TrigFlanke=0", "TrigVerz=2"});
  EXPECT_THAT(
      log, IsSupersetOf({Sent({115, 6}, {3000}), Sent({116, 2}), Sent({117, 2}), Sent({118, 2})}));
  EXPECT_TRUE(ParameterBit(2, 19) && ParameterBit(2, 4) && ParameterBit(2, 22) &&
              ParameterBit(2, 23));
  EXPECT_TRUE(ParameterBit(55, 1));
  // One code for each of the four analog outputs shows that all of them were written during this
  // first set-up.
  EXPECT_THAT(card.outputs.analogCodes, SizeIs(4));

  // The outputs are put to 0 V only when their range changes.
  EXPECT_THAT(SetUpWith({"Eingangsart=0", "TrigFlanke=1", "TrigVerz=4"}),
              AllOf(Contains(Sent({115, 6}, {0})), Not(Contains(IsCommand({105})))));
  EXPECT_FALSE(ParameterBit(2, 19) || ParameterBit(2, 4));
  // OutputRange=1 differs from the range of the set-ups before it, so each of the four outputs is
  // written once, and bit 1 of parameter 55 goes from set to clear.
  EXPECT_THAT(SetUpWith({"OutputRange=1"}), Contains(IsCommand({105})).Times(4));
  EXPECT_FALSE(ParameterBit(55, 1));

  // The value 2 is refused: the setting gives report 37, and the device that could not be set up
  // gives report 2 with its name.
  SetUpWith({"OutputRange=2"});
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{37, "", 0}, Report{2, "Geraet 1"}));
}

TEST_F(Devices, TheBoardSettingsReachATervanoCard) {
  const Card& card = Install({kTervano});
  // Eight writes, one for each output of this card, where the Fenn card has four. Parameter 4 then
  // has its three low bits set, and the second set-up clears them all.
  EXPECT_THAT(SetUpWith({"Eingangsart=1"}), Contains(IsCommand({105})).Times(8));
  EXPECT_EQ(card.parameters.Get(4), 0b111);
  SetUpWith({"Eingangsart=0", "OutputRange=1"});
  EXPECT_EQ(card.parameters.Get(4), 0);
}

TEST_F(Devices, TheConverterWidthIsAChoiceOnlyWhereTheCardOffersBoth) {
  CardModel model = kFenn;
  // With a width of kEither the settings decide. ADConv governs bit 22 and DAConv bit 23; they are
  // given opposite values in both orders, so swapped bits would show.
  model.inputWidth = model.outputWidth = ConverterWidth::kEither;
  Install({model});
  SetUpWith({"ADConv=1", "DAConv=0"});
  EXPECT_TRUE(ParameterBit(2, 22) && !ParameterBit(2, 23));
  SetUpWith({"ADConv=0", "DAConv=1"});
  EXPECT_TRUE(!ParameterBit(2, 22) && ParameterBit(2, 23));
}

TEST_F(Devices, ASlaveBuildsAndForgetsAMeasurement) {
  const Card& card = Install({kFenn});
  EXPECT_THAT(SetUpWith({"SMS=2"}),
              IsSupersetOf({Sent({116, 1}, {0x80, 0, 0x200000, 0x1000, 0x800, 0x800000, 0}),
                            Sent({115, 4})}));
  // The measurement built during set-up must not remain on the card: after the device is closed,
  // no source is left.
  EXPECT_THAT(card.acquisition.Sources(), IsEmpty());
}

// The sizes sit on the borders: 0 and 257 are out of range and become 4, so 8 is sent; 16 gives
// 32; 256 is still accepted, but its double, 512, is cut to 128.
TEST_F(Devices, TheSoftwareAdSizeFallsBackToFour) {
  Card& card = Install({kFenn});
  diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0}});
  // The card is sent twice the size for a scan of one word, and at most 128.
  for (const auto& [size, sent] : {std::pair{0, 8}, {16, 32}, {256, 128}, {257, 8}}) {
    ConfigureBoard({"SwAdTeil=1", "SwAdSize=" + std::to_string(size)});
    // A full Prepare is needed because the size is sent for the group's inputs, and SetUpWith does
    // not set those up. Finish ends the pass before the next size is configured.
    diadem.Prepare();
    EXPECT_THAT(card.TakeLog(), Contains(Sent({116, 17}, {sent}))) << size;
    diadem.Finish();
  }
}

TEST_F(Devices, APeripheryModuleIsSparedWhatItLacks) {
  Install({kPeriphery});
  EXPECT_THAT(SetUpWith({}), Not(Contains(testing::AnyOf(IsCommand({115}), IsCommand({118})))));
}

TEST_F(Devices, WithoutACardTheDeviceIsReported) {
  // The device is listed by hand since no card is plugged in. Set-up reports in a fixed order: 75,
  // then 53, then 2 with the device's name.
  diadem.Load();
  diadem.OpenConfiguration();
  diadem.AddDevice("fennPCI/HS_0");
  diadem.InitBoards();
  diadem.InitDevices();
  diadem.CloseDevices();

  EXPECT_THAT(TakeErrors(), ElementsAre(Report{75, "", 0}, Report{53, ""}, Report{2, "Geraet 1"}));
}

TEST_F(Devices, ACardThatKeepsItsOldChannelsIsReported) {
  // Command {116, 2} is one that the set-up of a Fenn card sends. When it is refused, the set-up
  // as a whole counts as failed and the device is reported.
  Install({kFenn}).Fail(Fault::kRefuse, {.only = Command{116, 2}});
  SetUpWith({});
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{2, "Geraet 1"}));
}

TEST_F(Devices, ACardThatHasNotSaidWhoItIsIsReportedAndAskedAgain) {
  constexpr Command kReadParameter{66};
  Card& card = machine.Plug(kTervano);
  // The card is silent during InitBoards and answers again before InitDevices. The device is still
  // reported, because what was missed is not made up for in the same pass; the next SetUpWith asks
  // again and succeeds.
  card.Fail(Fault::kSilent, {.only = kReadParameter});
  diadem.Load();
  diadem.OpenConfiguration();
  diadem.AddDevice(Board());
  diadem.InitBoards();
  card.Recover();
  diadem.InitDevices();
  diadem.CloseDevices();
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{2, "Geraet 1"}));

  SetUpWith({"Eingangsart=1"});
  EXPECT_TRUE(ParameterBit(2, 0));
}

TEST_F(Devices, AMissingSupervisionLibraryIsReported) {
  Install({kFenn});
  diadem.Services().RemoveSupervisionLibrary();
  SetUpWith({});
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{2, "Geraet 1"}));
}

TEST_F(Devices, WithoutMemoryTheDeviceIsNotSetUp) {
  Install({kFenn});
  // This is exactly the size of a device's block, and it is not enough: nothing is sent to the
  // card.
  diadem.Services().memoryAvailable = 76;
  EXPECT_THAT(SetUpWith({}), IsEmpty());
}

}  // namespace
}  // namespace kx9::sim
