// The card information window of the block dialogs.
#include "tests/blockdialogs/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Opens the card information window through the DLL's third export and reads its controls by name.
// Each test prepares the simulated machine first, since the window shows what card, driver and
// registry answer when it is opened. The script then checks the texts and closes the window with
// Button1.
class CardInfoTest : public DialogTest {
 protected:
  // Only builds the call, which Use or Operate runs later. The result is 0 whether or not a window
  // appeared, so it cannot tell the two apart.
  std::function<void()> Opening(int card) {
    return [=, this] { EXPECT_EQ(dll.Export<decltype(ShowInfo)>(3)(card), 0); };
  }
};

TEST_F(CardInfoTest, ShowsTheCardItsModulesAndItsResources) {
  CardModel model = kTervano;
  model.analogExtension = 7;
  model.digitalExtension = 0x020304;
  // Plugged first to make the TERVANO card number 1, so a window that ignored its argument would
  // show the wrong model.
  machine.Plug(kFenn);
  machine.Plug(model);
  machine.registry.SetInteger("EnableDMA", 1);

  Use(Opening(1), [](Window& window) {
    EXPECT_EQ(window.Text("Edit1"), "TERVANO/PCI");
    EXPECT_THAT(window.Text("Label35"), EndsWith("Busmaster-DMA supported"));
    EXPECT_EQ(window.Text("Label22"), "1");
    EXPECT_EQ(window.Text("Label27"), "Anzahl: 3");
    EXPECT_EQ(window.Items("Memo2").at(0), "Physical Address: 0xFEB10000");
    EXPECT_FALSE(window.Visible("Label23") || window.Visible("Label25"));
    EXPECT_EQ(window.Text("Label30"), "n.v.");
    EXPECT_THAT(window.LayoutFaults(), testing::IsEmpty());
    window.Click("Button1");
  });
}

TEST_F(CardInfoTest, WhatCannotBeReadIsNotMadeUp) {
  // The lock keeps the flash from being read, and the failed request below takes away the
  // resources; its error code 1 reappears in the list as 0x00000001.
  machine.Plug(kTervano).SetFlag(HostFlag::kLocked);
  machine.driver.FailNext(Request::kResources, 1);
  Use(Opening(0), [](Window& window) {
    EXPECT_EQ(window.Text("Edit1"), "Uninstalled Device");
    EXPECT_THAT(window.Text("Label35"), EndsWith("Kein Busmaster-DMA"));
    EXPECT_THAT(window.Items("Memo2"),
                ElementsAre("DeviceIOControl fehlgeschlagen, GetLastError liefert 0x00000001"));
    for (int box = 1; box <= 9; ++box) EXPECT_FALSE(window.Checked(Concat("CheckBox", box)));
    window.Click("Button1");
  });
}

TEST_F(CardInfoTest, ACardThatDoesNotOpenShowsNothing) {
  machine.Plug(kFenn);
  // The empty list of scripts stands for no window at all.
  for (const int card : {1, 4, -1}) Operate(Opening(card), std::vector<Script>{});
  EXPECT_EQ(machine.driver.OpenHandles(), 0u);
  EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

}  // namespace
}  // namespace kx9::sim
