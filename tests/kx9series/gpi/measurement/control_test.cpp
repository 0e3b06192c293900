// Arming, starting and ending a measurement.

#include "tests/kx9series/gpi/measurement/measurement_test.h"
#include "tests/support/card_log.h"

namespace kx9::sim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Commands are matched in the card's log as number pairs. The order that matters here is kPrepare,
// kSmsMode, kConfigure, because the first test checks the log of an arming against exactly that
// sequence.
constexpr Command kPrepare{115, 9};
constexpr Command kConfigure{115, 4};
constexpr Command kSmsMode{116, 21};
constexpr Command kStart{116, 4};

class Control : public MeasurementTest {
 protected:
  // One analog input, set up but not yet finalised.
  Card& SetUpInput(const CardModel& model, const std::vector<std::string>& settings = {},
                   Mode mode = Mode::kBlocks) {
    // The group has to be added before the set-up calls run, since InitInputs is given it. The
    // calls are made one by one instead of through Prepare, so that a test can set a fault or a
    // parameter before it calls Finalize itself.
    Card& card = Install({model});
    ConfigureBoard(settings);
    group = &diadem.AddInputGroup(mode, {{"Analog_In", 0}});
    diadem.InitBoards();
    diadem.InitDevices();
    diadem.InitInputs(*group);
    // The exchanges of the set-up are dropped here, so a test that takes the log after Finalize
    // sees just what arming sent.
    card.TakeLog();
    return card;
  }

  HostInputGroup* group = nullptr;
};

// The error of the refused download is still pending when it is tried again.
TEST_F(Control, ACardIsArmedOnceAndARefusedDownloadIsTriedAgain) {
  Card& card = SetUpInput(kFenn);
  // The fault hits one download and is then used up, which lets the second Finalize succeed
  // without a Recover.
  card.Fail(Fault::kRefuse, {.times = 1, .only = kConfigure});
  diadem.Finalize();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(Report{64, "Could not finalize measure settings on device."}));
  EXPECT_FALSE(card.HasFlag(HostFlag::kConfigured));

  card.TakeLog();
  diadem.Finalize();
  // The retry starts from the beginning: preparation and SMS mode are sent again, not just the
  // download that was refused. kConfigured is set once the download has been accepted.
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent(kPrepare), Sent(kSmsMode, {0}), Sent(kConfigure),
                                          WritesParameter(1, 0b110)));
  EXPECT_TRUE(card.HasFlag(HostFlag::kConfigured));

  // With kConfigured set, a further Finalize sends nothing at all. Stop clears the flag even
  // though no measurement was started, so the card can be armed anew.
  diadem.Finalize();
  EXPECT_THAT(card.TakeLog(), IsEmpty());
  diadem.Stop();
  EXPECT_FALSE(card.HasFlag(HostFlag::kConfigured));
}

TEST_F(Control, TheFirstRefusedDownloadLeavesTheOtherDevicesUnarmed) {
  Install({kFenn, kFenn});
  diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0, 1}});
  diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0, 2}});
  // Both cards would refuse, so a single report 64 proves that arming ended at the first. Devices
  // count from 1 in a channel and cards from 0 in CardAt: device 2 is CardAt(1).
  for (const int card : {0, 1}) machine.CardAt(card).Fail(Fault::kRefuse, {.only = kConfigure});
  diadem.Prepare();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(Report{64, "Could not finalize measure settings on device."}));
  EXPECT_THAT(machine.CardAt(1).Log(kPrepare), IsEmpty());
  diadem.Finish();
}

// The armed first card is passed over, so the second card's refused download is tried again.
TEST_F(Control, ADownloadThatALaterCardRefusedIsTriedAgain) {
  Install({kFenn, kFenn});
  diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0, 1}, {"Analog_In", 0, 2}});
  Card& second = machine.CardAt(1);
  // With one refusal on the second card, the first is already armed when the error arises. It
  // keeps its flag, and the next Finalize has just the second card left to arm.
  second.Fail(Fault::kRefuse, {.times = 1, .only = kConfigure});
  diadem.Prepare();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(Report{64, "Could not finalize measure settings on device."}));
  EXPECT_TRUE(machine.CardAt(0).HasFlag(HostFlag::kConfigured));
  EXPECT_FALSE(second.HasFlag(HostFlag::kConfigured));

  diadem.Finalize();
  EXPECT_TRUE(second.HasFlag(HostFlag::kConfigured));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  diadem.Finish();
}

// An output that the second card does not have leaves error 8 pending from command 3 on.
TEST_F(Control, AnErrorLeftPendingArmsAndStartsOnlyTheFirstDeviceAndTheEndStopsBoth) {
  Install({kFenn, kFenn});
  diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0, 1}, {"Analog_In", 0, 2}});
  diadem.AddOutputGroup(Mode::kSingleValues, {{"Digital_Out_Bit", 24, 2}});
  diadem.Prepare();
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{8, "", 0}));
  Card& first = machine.CardAt(0);
  Card& second = machine.CardAt(1);
  // The pending error 8 ends the arming after the first device. The second is not even sent
  // kPrepare, so it has no kConfigured flag and Start passes it over too.
  EXPECT_TRUE(first.HasFlag(HostFlag::kConfigured));
  EXPECT_FALSE(second.HasFlag(HostFlag::kConfigured));
  EXPECT_THAT(second.Log(kPrepare), IsEmpty());

  diadem.Start();
  EXPECT_TRUE(first.acquisition.IsRunning());
  EXPECT_THAT(second.Log(kStart), IsEmpty());

  diadem.Finish();
  // The end has to reach both cards in spite of the pending error; otherwise the first would go on
  // measuring.
  for (const Card* card : {&first, &second}) {
    EXPECT_FALSE(card->acquisition.IsRunning());
    EXPECT_FALSE(card->HasFlag(HostFlag::kConfigured));
  }

  // Command 0 clears the error, with no input set-up to clear it as well.
  diadem.RemoveGroups();
  diadem.AddOutputGroup(Mode::kSingleValues,
                        {{"Digital_Out_Bit", 0, 1}, {"Digital_Out_Bit", 0, 2}});
  // The logs are emptied so that a command 109 found below must come from this Prepare and not
  // from the one that failed.
  for (Card* card : {&first, &second}) card->TakeLog();
  diadem.Prepare();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Each line is switched to output as its channel is set up.
  for (Card* card : {&first, &second}) EXPECT_THAT(card->Log({109}), Not(IsEmpty()));
  diadem.Finish();
}

// In this mode values are not acquired in the background, so arming stops after kPrepare: no SMS
// mode, no download and no parameter write follow.
TEST_F(Control, SingleValuesNeedNoDownload) {
  Card& card = SetUpInput(kFenn, {}, Mode::kSingleValues);
  diadem.Finalize();
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent(kPrepare)));
}

TEST_F(Control, OldFirmwareIsTakenOutOfAnyChain) {
  Card& card = SetUpInput(kOldFirmware, {"SMS=1"});
  // All eight bits are set beforehand to show which ones arming clears. 0xFF becomes 0xCF, so bits
  // 4 and 5 go and the other six stay. The SMS=1 setting does not lead to kSmsMode on this
  // firmware.
  card.parameters.Set(55, 0xFF);
  diadem.Finalize();
  EXPECT_THAT(card.Log(kSmsMode), IsEmpty());
  EXPECT_EQ(card.parameters.Get(55), 0xCF);
}

TEST_F(Control, ASlaveIsStartedWhenItIsArmed) {
  Card& card = SetUpInput(kFenn, {"SMS=2"});
  diadem.Finalize();
  EXPECT_THAT(card.TakeLog(), testing::IsSupersetOf({Sent(kSmsMode, {2}), Sent(kStart)}));
  // The card is stopped behind the driver's back. If Start skipped the slave merely because it was
  // running, it would send kStart now; the empty log shows that a slave is left out in any case.
  card.acquisition.Stop();
  diadem.Start();
  EXPECT_THAT(card.Log(kStart), IsEmpty());
}

TEST_F(Control, AMasterIsStoppedOnceItsEndIsSignalled) {
  Card& card = SetUpInput(kFenn, {"SMS=1"});
  diadem.Finalize();
  diadem.Start();
  // A Stop before the end is signalled must leave the master running. Just the Stop that follows
  // SignalEnd ends it, so the order of the two calls decides.
  diadem.Stop();
  EXPECT_TRUE(card.acquisition.IsRunning());
  diadem.SignalEnd(*group);
  diadem.Stop();
  EXPECT_FALSE(card.acquisition.IsRunning());
}

TEST_F(Control, AnyOtherCardRunsUntilItsGroupIsEnded) {
  Card& card = SetUpInput(kFenn);
  diadem.Finalize();
  diadem.Start();
  diadem.SignalEnd(*group);
  // Unlike a master, this card is not stopped by SignalEnd and Stop together. EndInputs for its
  // group does that.
  diadem.Stop();
  EXPECT_TRUE(card.acquisition.IsRunning());
  diadem.EndInputs(*group);
  EXPECT_FALSE(card.acquisition.IsRunning());
}

TEST_F(Control, TheTriggerIsSetBeforeTheStartAndARunningCardIsLeftAlone) {
  machine.registry.SetInteger("DebugStopAfterStart", 1);
  Card& card = SetUpInput(kFenn);
  // Both triggers are asked for at once and arrive in one word, 0x800001, which has bits 23 and 0
  // set.
  group->hardwareTrigger = group->softwareTrigger = true;
  diadem.Finalize();
  card.TakeLog();
  diadem.Start();
  // Log leaves the entries in place, so TakeLog can look at the same exchanges again: the trigger
  // must be the first of them and the start the last.
  EXPECT_THAT(card.Log().front(), Sent({115, 5}, {0x800001}));
  EXPECT_THAT(card.TakeLog().back(), Sent(kStart));
  EXPECT_THAT(machine.messageBoxes.Texts(), ElementsAre("BlockModeMeasureStart ausgeführt"));

  // None of these sub-codes and device commands may send anything to a card that is measuring, not
  // even the unknown UINT32_MAX.
  for (const uint32_t subCode : {1, 2, 3, 4, 6}) diadem.Control(*group, subCode);
  for (const uint32_t command : {4u, 14u, 15u, UINT32_MAX}) diadem.DeviceCommand(command, nullptr);
  EXPECT_THAT(card.TakeLog(), IsEmpty());
}

// Where channel 18 lies on the model: bit 18 of port 0 on the Fenn card, but bit 2 of port 1 on
// the Tervano card, whose ports are 16 lines wide (18 = 16 + 2).
struct StatusCase {
  CardModel model;
  int port;
  int bit;
};

class StatusOutput : public Control, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusOutput, ShowsTheMeasurementAndIsNotWrittenAfterAFailedRead) {
  const auto& [model, port, bit] = GetParam();
  Card& card = SetUpInput(model, {"MeasStatus=1", "StateChannelNr=18"}, Mode::kSingleValues);
  // Levels that belong to other lines. They must survive, because a port is written as a whole
  // after it has been read: on the Fenn card 0x8001 becomes 0xC8001 at the start and 0x8001 again
  // at the end.
  card.inputs.SetPortLevels(port, 0x8001);
  card.TakeLog();
  diadem.Start();
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent({107}, {port}), Sent({109}, {18, 1}),
                                          Sent({108}, {port, 0x8001 | 3 << bit})));
  diadem.SignalEnd(*group);
  EXPECT_THAT(card.TakeLog(), ElementsAre(Sent({107}, {port}), Sent({109}, {18, 1}),
                                          Sent({108}, {port, 0x8001}), Sent({109}, {18, 0})));

  // Without an answer to the read, the levels of the other lines are unknown, and a write would
  // overwrite them. So no command 108 may follow, neither at the start nor at the end.
  card.Fail(Fault::kSilent, {.only = Command{107}});
  diadem.Start();
  diadem.SignalEnd(*group);
  card.Recover();
  EXPECT_THAT(card.TakeLog(), Not(Contains(IsCommand({108}))));
}

INSTANTIATE_TEST_SUITE_P(, StatusOutput,
                         testing::Values(StatusCase{kFenn, 0, 18}, StatusCase{kTervano, 1, 2}),
                         [](const auto& info) { return std::string(info.param.model.label); });

TEST_F(Control, AGroupThatLostItsDeviceIsReportedWhenItIsEnded) {
  SetUpInput(kFenn, {}, Mode::kSingleValues);
  // The first byte of the channel's record is cleared after the set-up, so the loss is first
  // noticed when Finish ends the group.
  group->ChannelRecords().Set<uint8_t>(0, 0);
  diadem.Finish();
  EXPECT_THAT(TakeErrors(), ElementsAre(Report{18, "Gruppe 1"}));
}

// A block that is left over would be a breach when the devices are closed.
TEST_F(Control, EndingAGroupFreesTheArraysThatDiademGaveIt) {
  SetUpInput(kFenn, {}, Mode::kToDisk);
  HostMemory& device = *diadem.Services().DeviceMemory(1);
  // The arrays are planted by hand in the device's block and in the records of a second group. The
  // low half of each count word agrees with the allocation: 0x10005 goes with 2 * 5 bytes, 0x10007
  // with 2 * 7.
  device.Set(0x38, diadem.Services().Allocate(2 * 5).Address());
  device.Set(0x3C, 0x10005);
  HostMemory& records = diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0}}).ChannelRecords();
  records.Set(0x4E, diadem.Services().Allocate(2 * 7).Address());
  records.Set(0x3C, 0x10007);

  diadem.Finish();
  EXPECT_EQ(diadem.Services().BlocksNotFreed(), 0u);
}

}  // namespace
}  // namespace kx9::sim
