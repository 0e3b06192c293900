// The block dialogs' own access to the kernel driver and the cards.
#include "blockdialogs/card/card_access.h"

#include <cstring>

#include "blockdialogs/card/operating_system.h"
#include "common/text.h"
#include "tests/support/card_log.h"
#include "tests/support/machine_test.h"

namespace kx9::dialogs {
namespace {

using namespace sim;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class CardAccessTest : public MachineTest {
 protected:
  std::string ModelOf(int number) const {
    return Concat(access.SelectCard(number).FlashInfoRead().modelName.View());
  }
  int32_t AnalogExtension() const {
    return access.SelectCard(0).ReadSwRegister(parameter::kAnalogExtension);
  }

  // Plugged first, so this is card 0; what a test plugs later gets the following numbers.
  Card& card = machine.Plug(kTervano);
  CardAccess access;
};

TEST(OperatingSystem, MustRunWdmDrivers) {
  constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
  constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;
  const auto accepts = [](DWORD major, DWORD minor, DWORD build, DWORD platform) {
    return IsWdmCapableOs(OSVERSIONINFOA{0, major, minor, build, platform});
  };
  EXPECT_FALSE(accepts(4, 0, 2222, k9x));
  // On Windows 98 the high word of the build number repeats the version, 0x040A for 4.10. Only the
  // low word tells the first edition, 1998, from the second, 2222.
  EXPECT_FALSE(accepts(4, 10, 0x040A0000 + 1998, k9x));
  EXPECT_TRUE(accepts(4, 10, 0x040A0000 + 2222, k9x));
  EXPECT_TRUE(accepts(4, 90, 0, k9x));
  // The same 4.90 that passes on the 9x platform fails here, so the version must be judged
  // together with the platform.
  EXPECT_FALSE(accepts(4, 90, 0, kNt));
  EXPECT_FALSE(accepts(3, 51, 1057, kNt));
  EXPECT_TRUE(accepts(5, 0, 2195, kNt));
  EXPECT_FALSE(IsWdmCapableOs(std::nullopt));

  EXPECT_EQ(GetOsDescription(OSVERSIONINFOA{0, 4, 0, 1381, kNt, "Service Pack 6"}),
            "Service Pack 6 V 4.0.1381 Platform-ID: 2");
  EXPECT_EQ(GetOsDescription(std::nullopt), "No information availiable");
}

TEST_F(CardAccessTest, TheLastReferenceClosesTheCardAndTheLastCardTheDriver) {
  machine.Plug(kFenn);
  ASSERT_TRUE(access.AcquireCard(0) && access.AcquireCard(0) && access.AcquireCard(1));
  // The mask looks at bits 8, 9, 11 and 12 only: 9 and 12 must be set, 8 and 11 clear.
  EXPECT_EQ(card.ControlRegister() & 0x1B00, 0x1200u);

  // Card 0 was acquired twice, so the first release only lowers its count. The second unmaps it,
  // yet both device handles stay open until card 1 goes too.
  access.ReleaseCard(0);
  EXPECT_EQ(access.OpenCardCount(), 2);
  access.ReleaseCard(0);
  EXPECT_EQ(machine.driver.Log().back(), (LoggedRequest{0, Request::kUnmap, 4}));
  EXPECT_EQ(machine.driver.OpenHandles(), 2u);
  access.ReleaseCard(1);
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
}

TEST_F(CardAccessTest, ReleasingTheHighestCardForgetsItsReferences) {
  machine.Plug(kFenn);
  for (const int number : {0, 1, 1}) access.AcquireCard(number);
  EXPECT_TRUE(access.ReleaseHighestCard());
  EXPECT_EQ(ModelOf(1), "Uninstalled Device");
  EXPECT_EQ(ModelOf(0), "TERVANO/PCI");

  // One acquire and one release must close card 1 again. Had its two earlier references survived,
  // the count would still be 2.
  access.AcquireCard(1);
  access.ReleaseCard(1);
  EXPECT_EQ(access.OpenCardCount(), 1);
}

TEST_F(CardAccessTest, ACardThatIsNotThereOpensNothingAndSaysNothing) {
  for (const int number : {1, 4, -1, INT32_MAX}) EXPECT_FALSE(access.AcquireCard(number));
  // The empty log shows that such numbers are turned down before any request goes to the driver.
  EXPECT_THAT(machine.driver.Log(), IsEmpty());
  EXPECT_THAT(machine.messageBoxes.Texts(), IsEmpty());
}

TEST_F(CardAccessTest, TheRegistryPositionChoosesTheDevice) {
  machine.Plug(kFenn);
  // Without these values card 0 is the first device plugged, the TERVANO/PCI; with them it is the
  // second.
  machine.registry.SetInteger("Sequence1", 0);
  machine.registry.SetInteger("Sequence3", 1);
  ASSERT_TRUE(access.AcquireCard(0));
  EXPECT_EQ(ModelOf(0), "fennPCI/HS");

  // This failure is announced in a message box, unlike a number without a card, which fails
  // silently.
  EXPECT_FALSE(access.AcquireCard(1));
  EXPECT_THAT(machine.messageBoxes.Texts(), ElementsAre("Fehler bei Mappen des Speichers"));
}

TEST_F(CardAccessTest, OneDeviceThatDoesNotOpenClosesTheOthers) {
  // Card 0 itself is free, but acquiring any card opens all devices, so the held one makes the
  // whole attempt fail.
  machine.Plug(kFenn).heldByAnotherProcess = true;
  EXPECT_FALSE(access.AcquireCard(0));
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  EXPECT_THAT(machine.messageBoxes.Texts(),
              ElementsAre(StartsWith("Fehler: Systemtreiber konnte nicht geladen werden\r\n")));
}

TEST_F(CardAccessTest, NoMoreThanSixDevicesAreOpened) {
  // With the fixture's card these make seven devices. The seventh refuses to open, and trying it
  // would fail the acquire as in the test above, so success shows that it is left out.
  for (int i = 1; i <= 6; ++i) machine.driver.Add({.path = Concat("other", i), .opens = i < 6});
  EXPECT_TRUE(access.AcquireCard(0));
  EXPECT_EQ(machine.driver.OpenHandles(), 6u);
}

TEST_F(CardAccessTest, BothQuestionsHoldTheLock) {
  access.AcquireCard(0);
  EXPECT_EQ(AnalogExtension(), 3);
  EXPECT_EQ(ModelOf(0), "TERVANO/PCI");
  // One exchange for each question, in the order asked; the simulated card notes with each whether
  // the lock was held.
  EXPECT_THAT(card.Log(), ElementsAre(ReadsParameter(9), Sent({68}, {0xD01000, 7174})));
  EXPECT_THAT(card.Log(), Each(testing::Field(&Exchange::locked, true)));
  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(CardAccessTest, ALockedCardIsLeftAlone) {
  access.AcquireCard(0);
  // The port is taken before the lock is set, so the flag must be checked at each question and not
  // just on selection.
  const HostPort port = access.SelectCard(0);
  card.SetFlag(HostFlag::kLocked);
  EXPECT_EQ(port.ReadSwRegister(parameter::kAnalogExtension), 0x55000000);
  EXPECT_EQ(port.FlashInfoRead().modelName, "Uninstalled Device");
  EXPECT_THAT(card.Log(), IsEmpty());
  // The port did not set this lock, so it must not clear it when it gives up.
  EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(CardAccessTest, ASilentCardFailsAndIsUnlockedAgain) {
  access.AcquireCard(0);
  card.Fail(Fault::kSilent);
  EXPECT_EQ(AnalogExtension(), 0x55000000);
  EXPECT_EQ(ModelOf(0), "Uninstalled Device");
  // Both questions took the lock before they failed, so the error path has to give it back as
  // well.
  EXPECT_FALSE(card.HasFlag(HostFlag::kLocked));
}

TEST_F(CardAccessTest, TheRecordHasItsOwnTailAndATidyModelName) {
  card.flash.PutText(132, 32, "TERVANO/USB   ");
  // The distance between image and record is not constant, 44 bytes for the first pair and 1204
  // for the last, so the tail cannot be copied as one block.
  const std::pair<size_t, size_t> imageToRecord[] = {{3584, 3628}, {3869, 4008}, {3872, 4036},
                                                     {3917, 4096}, {4096, 4276}, {7168, 8372}};
  // Each value names its source, 3584 giving 0x800E00, so a field taken from the wrong place
  // shows. The top bit of the 24 is set, so a sign extension would show in the fourth byte read
  // below.
  for (const auto& [from, to] : imageToRecord) card.flash.PutNumber(from, 3, 0x800000 + from);
  access.AcquireCard(0);

  const CardInfoRecord info = access.SelectCard(0).FlashInfoRead();
  EXPECT_EQ(info.modelName.View(), "TERVANO/USB");
  for (const auto& [from, to] : imageToRecord) {
    uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&info) + to, sizeof value);
    EXPECT_EQ(value, 0x800000 + from);
  }

  // This text takes precedence over the name at 132, which is still there. The card is already
  // open, so the flash must be read anew for each question.
  card.flash.PutText(260, 20, "2001-Z06-1034-1-02");
  EXPECT_EQ(ModelOf(0), "fennPCI/16/20/B");
}

TEST_F(CardAccessTest, DmaNeedsTheRegistrysLeaveAndTheDriversResources) {
  machine.Plug(kOldFirmware);
  access.AcquireCard(0);
  // Drops the requests of the acquire, so that the empty log below speaks for DmaAvailable alone:
  // without the registry value the driver is not even asked.
  machine.driver.ClearLog();
  EXPECT_FALSE(access.GetDriver().DmaAvailable(0));
  EXPECT_THAT(machine.driver.Log(), IsEmpty());

  machine.registry.SetInteger("EnableDMA", 1);
  EXPECT_TRUE(access.GetDriver().DmaAvailable(0));
  EXPECT_FALSE(access.GetDriver().DmaAvailable(1));
}

}  // namespace
}  // namespace kx9::dialogs
