// Finding, opening and losing a device of the kernel driver.
#include "kx9series/card/device.h"

#include "tests/kx9series/card/card_layer_test.h"

namespace kx9::driver {
namespace {

using Edition = sim::SetupLibrary::Edition;

// A thin adapter makes the opening of a device public and counts the loss notices, so the search
// for devices can be tested without a card table. The tests fill the simulated driver with device
// paths, ask for an index and a kind, and look at which device answered. The last one lets reads
// fail to see which errors end the connection.
class Device : public TAdapter {
 public:
  // Find relies on this to give back what it opened before the next search starts.
  ~Device() override { CloseDevice(); }

  using TAdapter::OpenDevice;
  void DeviceLost() override { ++losses; }

  int losses = 0;
};

// The kind of the device that opens.
DeviceKind Find(int index, DeviceKind kind) {
  Device device;
  device.OpenDevice(index, kind);
  return device.Kind();
}

class DeviceAccess : public CardLayerTest {};

TEST_F(DeviceAccess, CountsOnlyTheCardsThatItCanOpen) {
  machine.Plug(sim::kFenn).heldByAnotherProcess = true;
  machine.driver.Add({.path = R"(\\?\usb#vid_1057&pid_1801#1)"});
  machine.driver.Add({.path = R"(\\?\PCI#VEN_1057&DEV_1801#1)"});
  machine.Plug(sim::kFenn);
  machine.Plug(sim::kFenn);

  Device device;
  ASSERT_TRUE(device.OpenDevice(1, DeviceKind::kPci));
  uint32_t version = 0;
  EXPECT_TRUE(device.IoControl(DriverRequest::kVersion, {}, RecordBytes(version)));
  // Devices are numbered from 0 in the order they were added. Of the five, just 3 and 4 count
  // here, so index 1 leads to device 4 and index 2 finds nothing. The held card and the USB device
  // take up no index.
  EXPECT_EQ(machine.driver.Log().back().device, 4);
  EXPECT_EQ(Find(2, DeviceKind::kPci), DeviceKind::kNone);
  EXPECT_EQ(machine.driver.OpenHandles(), 1u);
  EXPECT_EQ(machine.driver.setupLibrary.OpenLists(), 0u);
}

TEST_F(DeviceAccess, TellsTheUsbKindsApartAndTriesTheirFallbackNames) {
  machine.driver.Add({.path = R"(\\?\usb#vid_04b4&pid_8613#1)"});
  machine.driver.Add({.path = R"(\\?\usb#ven_1057&dev_1802#1)", .opens = false});
  machine.driver.Add({.path = R"(\\?\usb#vid_1057&pid_1801#1)", .opens = false});
  machine.driver.Add({.path = R"(\\.\LINKVO-1)", .listed = false});

  EXPECT_EQ(Find(0, DeviceKind::kPci), DeviceKind::kNone);
  // The kind that is reported is that of the device found, which can differ from the kind asked
  // for.
  EXPECT_EQ(Find(0, DeviceKind::kUsbFirst), DeviceKind::kUsbChip);
  // No listed device opens for this index, so the unlisted name ending in the index is tried. Each
  // USB kind has its own such name, which is why the first kind finds nothing until its name is
  // added below.
  EXPECT_EQ(Find(1, DeviceKind::kUsbSecond), DeviceKind::kUsbSecond);
  EXPECT_EQ(Find(1, DeviceKind::kUsbFirst), DeviceKind::kNone);
  machine.driver.Add({.path = R"(\\.\KX9USB-1)", .listed = false});
  EXPECT_EQ(Find(1, DeviceKind::kUsbFirst), DeviceKind::kUsbFirst);
}

TEST_F(DeviceAccess, NeedsAWholeSetupLibraryUnderEitherNames) {
  machine.Plug(sim::kFenn);
  // Either set of function names will do, but a library that lacks some functions is treated like
  // one that is absent.
  for (const auto& [edition, found] : {std::pair{Edition::kOlderNames, DeviceKind::kPci},
                                       {Edition::kIncomplete, DeviceKind::kNone},
                                       {Edition::kMissing, DeviceKind::kNone}}) {
    machine.driver.setupLibrary.edition = edition;
    EXPECT_EQ(Find(0, DeviceKind::kPci), found);
  }
}

TEST_F(DeviceAccess, OnlyAHardFailureClosesTheDevice) {
  machine.Plug(sim::kFenn);
  Device device;
  ASSERT_TRUE(device.OpenDevice(0, DeviceKind::kPci));
  std::byte bytes[4];
  for (const DWORD error : {87, 142, 170, 31}) {
    // This runs before each failure, so it shows that 87, 142 and 170 left the device open. Error
    // 31 comes last, and the check after the loop finds it closed.
    EXPECT_TRUE(device.IsOpen());
    machine.driver.FailNext(sim::Request::kRead, error);
    EXPECT_EQ(device.ReadData(bytes), std::nullopt);
  }
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);

  EXPECT_FALSE(device.IoControl(DriverRequest::kVersion, {}, bytes));
  // The request on the closed device fails without a second notice.
  EXPECT_EQ(device.losses, 1);
}

}  // namespace
}  // namespace kx9::driver
