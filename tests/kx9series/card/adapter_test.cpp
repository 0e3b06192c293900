// Opening a card's host interface, its lock and its flags.
#include "kx9series/card/adapter.h"

#include "kx9series/card/protocol.h"
#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using sim::HostFlag;
using sim::LoggedRequest;
using sim::Request;
using testing::Each;
using testing::ElementsAre;

// These tests drive a host adapter against a simulated card and check both sides: the status that
// a call returns, and what the card, the driver log, the traces and the virtual clock recorded.
// The fixture plugs the card in before a test body starts, so Open(0) has a device to find.
// Openings are counted, and the window and the handle last until the matching number of closes or
// the loss of the device. The last test goes through the card table instead, where the same
// plugged card is number 0.
class Adapter : public CardLayerTest {
 protected:
  sim::Card& card = machine.Plug(sim::kFenn);
  TDSP56301_PCIAdapter adapter;
};

TEST_F(Adapter, OpensOnceAndClearsWhatAnEarlierUserLeft) {
  card.SetFlag(HostFlag::kLocked);
  card.LeaveUnread({1, 2, 3});
  // The log below holds one version request and one map request for three openings, so the second
  // and third just raise the count.
  for (int opening = 0; opening < 3; ++opening) ASSERT_EQ(adapter.Open(0), Status::kOk);

  EXPECT_THAT(machine.driver.Log(),
              ElementsAre(LoggedRequest{0, Request::kVersion}, LoggedRequest{0, Request::kMap}));
  EXPECT_THAT(machine.traces.Lines(),
              ElementsAre("[ADAPTER0] open with device driver version 00050002",
                          "[ADAPTER0] open but use fixed 00040001"));
  EXPECT_EQ(card.ControlRegister(), 0x8900u);
  EXPECT_EQ(card.UnreadWords(), 0);

  const uint32_t window = machine.driver.WindowOf(card);
  // The cast compiles only while the register record is exactly ten 32-bit words that can be
  // copied bytewise, so a changed layout shows up here first. The ninth word repeats the control
  // value that was checked above.
  EXPECT_THAT((std::bit_cast<std::array<uint32_t, 10>>(adapter.Registers())),
              ElementsAre(0, window, window, window + 0x10, window + 0x14, window + 0x18,
                          window + 0x1C, window + 0x1C, 0x8900, 0));
}

TEST_F(Adapter, TheLastCloseUnmapsInTheFormThatTheDriverTakes) {
  machine.driver.takesLongUnmap = false;
  adapter.Open(0);
  adapter.Open(0);
  machine.driver.ClearLog();
  adapter.Close();
  // Two openings need two closes; after the first the window must still be mapped.
  EXPECT_EQ(machine.driver.MappedWindows(), 1u);
  adapter.Close();
  // The request with 8 goes out first, and the one with 4 follows because this driver refuses the
  // longer form.
  EXPECT_THAT(machine.driver.Log(), ElementsAre(LoggedRequest{0, Request::kUnmap, 8},
                                                LoggedRequest{0, Request::kUnmap, 4}));
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
}

TEST_F(Adapter, AFailedMappingLeavesNothingOpen) {
  machine.driver.FailNext(Request::kMap, ERROR_BUSY);
  EXPECT_EQ(adapter.Open(0), Status::kNotOpen);
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  // The failed attempt must not count as an opening, or this call would skip the mapping and the
  // count would be 2.
  EXPECT_EQ(adapter.Open(0), Status::kOk);
  EXPECT_EQ(adapter.OpenCount(), 1);
}

TEST_F(Adapter, CloseWaitsForAHeldLockOnlyUntilItsLimit) {
  adapter.Open(0);
  card.SetFlag(HostFlag::kLocked);
  // The tick counter wraps during the wait: it starts 1000 below its maximum and reads 1999 after
  // 3000 ms. A limit compared as an absolute tick value would end the wait at the wrong moment.
  machine.clock.SetTickCount(UINT32_MAX - 1000);
  EXPECT_EQ(adapter.Close(), Status::kTimeout);
  EXPECT_NEAR(ElapsedMs(), 3000, 50);
  EXPECT_THAT(machine.clock.Sleeps(), Each(5));
  // The timeout is reported, yet the handle is released all the same. The lock flag stays set,
  // because it was another user who took it.
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(Adapter, RefusesALockThatIsTakenAtEitherStageOrDoesNotHold) {
  adapter.Open(0);
  machine.traces.Clear();
  {
    // The claim holds the busy flag for this scope, so the lock already fails at its software
    // stage. The flag change below is refused as well but adds no trace line.
    const BusyClaim claim = adapter.ClaimBusyFlag();
    EXPECT_TRUE(adapter.IsAdapterLocked());
    EXPECT_EQ(adapter.LockAdapter(), Status::kBusy);
    EXPECT_EQ(adapter.SetMeasureConfiguredFlag(), Status::kBusy);
    EXPECT_FALSE(adapter.IsKernelLoaded());
  }
  adapter.SendHostCommand(0x8005);
  // The command number moves up one bit with the lowest bit set, while bit 15 stays in place: 5
  // becomes 0x0B, so 0x8005 becomes 0x800B.
  EXPECT_EQ(card.LastCommandVector(), 0x800Bu);
  {
    const AdapterLock lock(adapter);
    // A second lock on the same adapter is refused at the hardware stage, and the end of that
    // failed temporary must not release the flag that the outer lock holds.
    EXPECT_FALSE(AdapterLock(adapter));
    EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));
  }
  EXPECT_FALSE(adapter.IsAdapterLocked());
  // Jammed bits keep their present value, so the lock is free but cannot be made to hold.
  card.JamControlBits(1 << 14);
  EXPECT_EQ(adapter.LockAdapter(), Status::kBusy);

  EXPECT_THAT(machine.traces.Lines(),
              ElementsAre("[ADAPTER0] SoftwareLock: failed with 00000005 last command(00000000) ",
                          "[ADAPTER0] HardwareLock: failed with 00000005 last command(00008005) ",
                          "[ADAPTER0] HardwareLock: failed with 00000005 last command(00008005) "));
  // A refused lock returns at once; the waiting is left to Close.
  EXPECT_EQ(ElapsedMs(), 0);
}

TEST_F(Adapter, FlagsAndFormatsAreVerifiedAndOutliveTheOpening) {
  adapter.Open(0);
  EXPECT_EQ(adapter.SetMeasureConfiguredFlag(), Status::kOk);
  EXPECT_EQ(adapter.ClearKernelLoadedFlag(), Status::kOk);
  EXPECT_EQ(adapter.SetTransmitFormat(3), Status::kOk);
  EXPECT_EQ(adapter.SetReceiveFormat(1), Status::kOk);
  // Format 3 is accepted and 4 is not, and the rejected call leaves the register as the calls
  // before it made it.
  EXPECT_EQ(adapter.SetTransmitFormat(4), Status::kBadArgument);
  EXPECT_EQ(card.ControlRegister(), 0x10300u);

  adapter.Close();
  adapter.Open(0);
  // With all control bits stuck, the flag change reports kBusy and the format change kNotOpen,
  // although the adapter is open. The mark set before the close is still there at the end.
  card.JamControlBits(UINT32_MAX);
  EXPECT_EQ(adapter.ClearMeasureConfiguredFlag(), Status::kBusy);
  EXPECT_EQ(adapter.SetReceiveFormat(1), Status::kNotOpen);
  EXPECT_TRUE(adapter.IsMeasureConfiguredFlag());
}

TEST_F(Adapter, NothingTouchesTheWindowOfALostDevice) {
  ASSERT_TRUE(CardOpen(0));
  // Opened twice, so that the loss has to drop the whole count and not just one opening.
  ASSERT_TRUE(CardOpen(0));
  TDSP56301_PCIAdapter& lost = *AdapterOf(0);
  card.Fail(sim::Fault::kVanish);
  EXPECT_EQ(lost.ReadResources(), std::nullopt);

  // The machine takes any access to a window that is gone for a breach.
  DspWord word = 0;
  EXPECT_FALSE(IsCardOpen(0));
  EXPECT_EQ(CardSettings(0).windowAddress, 0u);
  // A lost adapter counts as locked, so code that asks first stays away from the window.
  EXPECT_TRUE(lost.IsAdapterLocked());
  EXPECT_THAT(
      std::vector({lost.LockAdapter(), lost.UnlockAdapter(), lost.SetKernelLoadedFlag(),
                   lost.SendHostCommand(66), lost.SendHostCommandWithWord(115, 14),
                   lost.ReadDspWord(word), lost.WriteDspWord(1), lost.ReadDspBlock({&word, 1}),
                   lost.WriteDspBlock({&word, 1}), lost.ReadHostRegister(0x14, word),
                   lost.WriteHostRegister(0x10, 0), lost.SetTransmitFormat(2), lost.HostReset(),
                   ReadDspParameter(lost, 0, word)}),
      Each(Status::kNotOpen));
  // The flush differs from the calls above and reports a failed transfer.
  EXPECT_EQ(lost.FlushReceiveFifo(), Status::kTransferFailed);

  card.Recover();
  // The settings lost their window address with the device, so this opening has to map again and
  // store the new one.
  ASSERT_TRUE(CardOpen(0));
  EXPECT_EQ(CardSettings(0).windowAddress, machine.driver.WindowOf(card));
  EXPECT_EQ(CardClose(0), 0);
}

}  // namespace
}  // namespace kx9::driver
