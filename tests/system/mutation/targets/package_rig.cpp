#include "tests/system/mutation/targets/package_rig.h"

#include <gmock/gmock.h>

#include <utility>

#include "tests/system/mutation/target.h"

namespace kx9::sim {
namespace {

constexpr int kSteps = 2;
constexpr int32_t kStepDone = 1;

// Enough for every channel, and for the longest spectrum.
constexpr size_t kWaitingValues = 4096;

}  // namespace

// The dialogs ask the machine's cards, the blocks those of the library.
PackageRig::PackageRig() {
  machine.Plug(kFenn);
  machine.Plug(kTervano);
  CardInfoHead& tervano = library.cards[1].info;
  tervano.modelName.Assign(kTervano.name);
  tervano.analogInputs.count = kTervano.analogInputs;
  tervano.ttlLines.count = kTervano.ttlLines;
  tervano.SetExtension(kDualConverterExtension);

  fltcalc.KeepLoaded();
}

std::string PackageRig::EmptyImage(BlockType type) {
  HostBlock& block = host.Restore(type, "");
  const std::string image = host.Save(block);
  host.Destroy(block);
  return image;
}

bool PackageRig::Run(HostBlock& block) {
  library.calls.clear();
  SupplyValues();
  bool ran = host.Prepare();
  host.Start();
  for (int step = 0; step < kSteps; ++step) ran &= Step(block);
  host.Stop();

  EXPECT_THAT(std::exchange(library.breaches, {}), testing::IsEmpty());
  EXPECT_THAT(library.cards, Each(testing::Field(&LibraryCard::openHandles, 0)));
  return CloseCase(machine) && ran;
}

void PackageRig::SupplyValues() {
  for (LibraryCard& card : library.cards) {
    card.inputCodes.resize(kWaitingValues);
    card.inputCodesRead = 0;
    card.spectra[0].resize(kWaitingValues);
    card.outputCodes.clear();
  }
}

bool PackageRig::Step(HostBlock& block) const {
  if (block.Type() == kOutputBlock && block.GetConnectors().inputData[0] == nullptr) {
    block.Give({{.count = 4, .dx = 0.001, .channels = 2}, {1, -1, 50, 0}});
  }
  const bool done = host.Step(block) == kStepDone;
  for (const int output : {0, 1}) block.Take(output);
  return done;
}

}  // namespace kx9::sim
