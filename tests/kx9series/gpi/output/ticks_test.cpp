// The two interrupt-time routines.

#include "common/text.h"
#include "tests/kx9series/gpi/output/output_test.h"

namespace kx9::sim {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Drives the driver's interrupt-time input and output routines one tick at a time against a
// simulated card and host. A test puts levels on the card or queues values in an output group,
// calls Tick, and compares what the host group received with the messages in the card's log.
// Settings and output groups have to be in place before StartInputs, because it prepares and
// starts the measurement. The host's lock flag on the card decides whether a tick may talk to the
// card.
class Ticks : public OutputTest {
 protected:
  HostInputGroup& StartInputs(const std::vector<HostChannel>& channels) {
    ConfigureInputs("Analog_In", {"InterruptMeasureMode=1"});
    HostInputGroup& group = diadem.AddInputGroup(Mode::kSingleValues, channels);
    diadem.Prepare();
    diadem.Start();
    // Drops the exchanges made while preparing and starting, so that a later look at the log sees
    // the ticks alone.
    machine.CardAt(0).TakeLog();
    return group;
  }
};

TEST_F(Ticks, ReadEveryInputKindUnderTheCardsLock) {
  Card& card = Install({kTervano});
  // The third entry of each list belongs to channel 2. Its Oversmpl of 3 comes back as the last
  // number of the message expected below.
  ConfigureInputs("Analog_In", {"PGA=0|0|1|", "Bip=1|1|0|", "Oversmpl=0|0|3|"});
  ConfigureInputs("Counter_In", {"Zaehlart=0|5|"});
  card.inputs.SetVolts(0, -2.5);
  card.inputs.SetVolts(2, 1.25);
  card.inputs.SetPortLevels(1, 0xA502);
  card.inputs.SetCount(1, 0x800000);
  HostInputGroup& group = StartInputs({{"Analog_In", 0},
                                       {"Analog_In", 2},
                                       {"Digital_In_Bit", 17},
                                       {"Digital_In_Byte", 3},
                                       {"Digital_In_Word", 1},
                                       {"Counter_In", 1}});
  EXPECT_EQ(group.InterruptRoutine(), diadem.Driver().Export<void>(2));

  diadem.Tick();
  // Digital channels count through the ports in steps of 16 bits: bit 17 is bit 1 of port 1, which
  // is set in 0xA502, and byte 3 is the upper half of that port, 0xA5. The count is a signed
  // 24-bit number, so 0x800000 reads as -8388608.
  const double expected[] = {-2.5, 1.25, 1, 0xA5, 0xA502, -8388608};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_THAT(group.Values(i), ElementsAre(DoubleNear(expected[i], 1e-9))) << i;
  }
  EXPECT_THAT(card.Log(), Contains(Sent({104}, {2, 160, 3})));
  EXPECT_THAT(card.Log(), Each(Field(&Exchange::locked, true)));
  EXPECT_EQ(card.LastCommandVector(), 0x80D5);
  // The lock has to be given back after the exchanges, or the next tick would skip the card.
  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(Ticks, LineariseEachChannelByItsOwnCurve) {
  Card& card = Install({kFenn});
  std::string curves;
  for (int line = 0; line < 4096; ++line) curves += Concat(line, "\t", -line, "\t\r\n");
  ConfigureInputs("Analog_In",
                  {"Maskierung=1", "datname=" + machine.hostFolder.Write("curves.txt", curves)});
  card.inputs.SetVolts(0, -5);
  card.inputs.SetVolts(1, 5);
  HostInputGroup& group = StartInputs({{"Analog_In", 0}, {"Analog_In", 1}});

  diadem.Tick();
  EXPECT_THAT(group.Values(0), ElementsAre(1024));
  EXPECT_THAT(group.Values(1), ElementsAre(-3072));
}

TEST_F(Ticks, JoinACountOfTwoWordsInEitherOrder) {
  Card& card = Install({kNewerBoard});
  // The two halves differ, so joining them in the wrong order would give 0x56781234.
  card.inputs.SetCount(0, 0x12345678);
  HostInputGroup& group = StartInputs({{"Counter_In", 0}});
  for (const bool highHalfFirst : {false, true}) {
    card.frontEnd.highHalfFirst = highHalfFirst;
    diadem.Tick();
  }
  EXPECT_THAT(group.Raw(0), ElementsAre(0x12345678, 0x12345678));
}

TEST_F(Ticks, WriteEveryOutputKind) {
  Card& card = Install({kFenn});
  // With PWMOrFM set, channel 1 takes its written value as the frequency and 25 as the pulse's
  // percentage: 500 gives a period of 10,000,000 / 500 = 20000 ticks and a pulse of 5000.
  ConfigureOutputs("PWM_Out", {"PWMArr=0,8|25|", "PWMOrFM=0|1|"});
  HostOutputGroup& group = Start(
      {{"Analog_Out", 1}, {"Digital_Out_Byte", 2}, {"PWM_Out", 0}, {"PWM_Out", 1}}, Mode::kBlocks);
  EXPECT_EQ(group.ScalingOf(2), (ChannelScaling{1, -100, 4}));
  // Output byte 2 covers bits 16 to 23 of this port. The lower bits must survive the write, hence
  // 0xA50011; of the value 0x1A5 only the low byte counts.
  card.inputs.SetPortLevels(0, 0x000011);

  // A period of 12,500,000 ticks times 199 does not fit 32 bits.
  EXPECT_THAT(Write(group, {-600000, 0x1A5, 199, 500}),
              ElementsAre(Sent({105}, {1, -524288}), Sent({107}, {0}), Sent({108}, {0, 0xA50011}),
                          Sent({118, 9}, {0, 12'437'500}), Sent({118, 12}, {1, 20000, 5000})));
  // Channels without a queued value are left out. The byte already stands at 0xA5, so the port is
  // read with 107 but not written again.
  EXPECT_THAT(Write(group, {0, 0xA5}), ElementsAre(Sent({105}, {1, 0}), Sent({107}, {0})));
  EXPECT_THAT(Write(group, {}), IsEmpty());
}

TEST_F(Ticks, PassAPulseWidthInClockTicksOnAsItIs) {
  Install({kFenn});
  ConfigureOutputs("PWM_Out", {"PWMArr=1000|", "PWM100ns=1"});
  HostOutputGroup& group = Start({{"PWM_Out", 1}}, Mode::kBlocks);
  EXPECT_EQ(group.ScalingOf(0), (ChannelScaling{1, 0, 4}));
  EXPECT_THAT(Write(group, {1234}), ElementsAre(Sent({118, 9}, {1, 1234})));
}

TEST_F(Ticks, SkipALockedCardAndLeaveItsLockAlone) {
  Card& card = Install({kFenn});
  HostOutputGroup& outputs = diadem.AddOutputGroup(Mode::kBlocks, {{"Analog_Out", 0}});
  HostInputGroup& inputs = StartInputs({{"Analog_In", 0}});
  outputs.Queue(0, 77);

  card.SetFlag(HostFlag::kLocked);
  diadem.Tick();
  EXPECT_THAT(card.Log(), IsEmpty());
  EXPECT_THAT(inputs.Raw(0), IsEmpty());
  EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));

  card.SetFlag(HostFlag::kLocked, false);
  // The 77 queued before the locked tick must still be waiting, since this tick is expected to
  // write it.
  diadem.Tick();
  EXPECT_EQ(inputs.Raw(0).size(), 1);
  EXPECT_EQ(card.outputs.analogCodes[0], 77);
}

TEST_F(Ticks, HandOverNothingFromACardThatFailsAndNoLateAnswerAfterwards) {
  Card& card = Install({kFenn});
  card.inputs.SetVolts(0, 2.5);
  card.inputs.SetVolts(1, -5);
  HostInputGroup& group = StartInputs({{"Analog_In", 0}, {"Analog_In", 1}});
  for (const Fault fault : {Fault::kSilent, Fault::kVanish}) {
    group.ClearValues();
    // One exchange still succeeds, so the first tick serves channel 0 and fails at channel 1.
    card.Fail(fault, {.after = 1});
    diadem.Tick();
    diadem.Tick();
    if (fault == Fault::kSilent) {
      EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
    }
    card.Recover();
    card.SetFlag(HostFlag::kLocked, false);
    diadem.Tick();
    // One 2.5 comes from before the fault and one from after the recovery. The channels carry
    // different voltages so that a late answer taken for the wrong channel would show.
    EXPECT_THAT(group.Values(0), ElementsAre(2.5, 2.5));
    EXPECT_THAT(group.Values(1), ElementsAre(-5));
  }
}

// The devices still hold the window's address, where an access would crash DIAdem.
TEST_F(Ticks, StayAwayFromAWindowThatIsNoLongerMapped) {
  Card& card = Install({kFenn});
  HostOutputGroup& outputs = diadem.AddOutputGroup(Mode::kBlocks, {{"Analog_Out", 0}});
  HostInputGroup& inputs = StartInputs({{"Analog_In", 0}});
  outputs.Queue(0, 77);

  // A request fails for good while the configuration is opened, and the card does not open again.
  machine.registry.SetInteger("EnableDMA", 1);
  machine.driver.FailNext(Request::kResources, ERROR_DEVICE_NOT_CONNECTED);
  card.heldByAnotherProcess = true;
  diadem.CloseConfiguration();
  diadem.OpenConfiguration();
  // Without this the rest would prove nothing, as the routines could still reach a mapped window.
  ASSERT_EQ(machine.driver.MappedWindows(), 0);

  diadem.Tick();
  EXPECT_THAT(inputs.Raw(0), IsEmpty());
  EXPECT_THAT(card.outputs.analogCodes, testing::Not(Contains(testing::Pair(0, 77))));
}

TEST_F(Ticks, EndForGoodWhenTheHostSaysSo) {
  Install({kFenn});
  HostInputGroup& group = StartInputs({{"Analog_In", 0}});
  group.tickVerdict = 1;
  diadem.Tick();
  // Taking the verdict back must not revive the routine: the second tick brings no value either.
  group.tickVerdict = 0;
  diadem.Tick();
  EXPECT_THAT(group.Raw(0), IsEmpty());
  EXPECT_EQ(group.idleTicks, 1);
}

TEST_F(Ticks, RunInCodeThatTheHostHasLocked) {
  Install({kFenn});
  HostOutputGroup& outputs = diadem.AddOutputGroup(Mode::kBlocks, {{"Analog_Out", 0}});
  HostInputGroup& inputs = StartInputs({{"Analog_In", 0}});

  const MemoryRange code = diadem.Services().lockedRanges.at(0);
  for (const void* routine : {inputs.InterruptRoutine(), outputs.InterruptRoutine()}) {
    // The subtraction is unsigned, so a routine that lies before the range wraps to a huge
    // distance and fails too. Staying in the first quarter leaves room in the range for the code
    // behind the entry.
    EXPECT_LT(reinterpret_cast<uintptr_t>(routine) - reinterpret_cast<uintptr_t>(code.start),
              code.length / 4);
  }
}

}  // namespace
}  // namespace kx9::sim
