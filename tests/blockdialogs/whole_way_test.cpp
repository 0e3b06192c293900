// The block package with its real dialogs, both as they ship.
#include "sim/block_host/block_host.h"
#include "sim/kx9dll/kx9dll.h"
#include "tests/blockdialogs/dialog_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using WholeWayTest = MachineTest;

// Takes an input and an output block through their whole life: configured in the dialogs, saved as
// images, restored in a fresh host and run together on a simulated card. Each configuration has a
// host of its own, so nothing but the image carries the settings over to the run.
TEST_F(WholeWayTest, BlocksAreConfiguredSavedRestoredAndRun) {
  machine.Plug(kFenn);
  Kx9Dll library(machine.hostFolder);
  const auto configure = [&](BlockType type, const Script& script) {
    BlockHost host(machine.hostFolder);
    std::string image;
    Operate([&] { image = host.Save(host.Place(type)); }, script);
    return image;
  };
  const std::string inputImage = configure(kInputBlock, [](Window& dialog) {
    ClickTwice(dialog, 2);
    dialog.Choose("RadioGroup6", "Bipolar (-10..10V)");
    dialog.Click(kOk);
  });
  const std::string outputImage = configure(kOutputBlock, [](Window& dialog) {
    dialog.Choose("Signalart", "Digital Aus");
    ClickTwice(dialog, 3);
    dialog.Click(kOk);
  });
  // A null handle means that the module is no longer loaded in this process once the configuring
  // hosts are gone.
  EXPECT_EQ(GetModuleHandleA("KX9_DEFS.DLL"), nullptr);

  BlockHost host(machine.hostFolder);
  host.valuesPerStep = 2;
  HostBlock& input = host.Restore(kInputBlock, inputImage);
  HostBlock& output = host.Restore(kOutputBlock, outputImage);
  LibraryCard& card = library.cards[0];
  card.inputCodes = {-262144, 262144};
  ASSERT_TRUE(host.Prepare());
  host.Start();
  host.Step(input);
  input.ForwardTo(output);
  host.Step(output);
  host.Stop();

  EXPECT_THAT(output.Take().value_or(DataBlock{}).values, ElementsAre(-5.0f, 5.0f));
  EXPECT_EQ(card.ports[0], 1 << 3);
  EXPECT_EQ(library.breaches, Texts{});
  EXPECT_EQ(machine.messageBoxes.Texts(), Texts{});
}

}  // namespace
}  // namespace kx9::sim
