// A host that goes away in the middle of a measurement, without a word to its DLLs.

#include <gmock/gmock.h>

#include <cstdlib>

#include "sim/block_host/block_rig.h"
#include "sim/diadem/diadem.h"
#include "sim/machine.h"

namespace kx9::sim {
namespace {

using testing::ExitedWithCode;

// Neither a crash nor a failed check ends a process with this code.
constexpr int kLeftInPeace = 42;

// The simulated hosts would take their leave properly, so they never get the chance.
[[noreturn]] void Exit(bool allIsWell = true) { std::exit(allIsWell ? kLeftInPeace : 0); }

struct MeasuringDiadem {
  MeasuringDiadem() {
    diadem.Load();
    diadem.OpenConfiguration();
    diadem.AddDevice(BoardName(kFenn.name, 0));
    diadem.AddInputGroup(Mode::kBlocks, {{"Analog_In", 0}});
    diadem.Prepare();
    diadem.Start();
    if (!card.acquisition.IsRunning() || machine.driver.OpenHandles() == 0) Exit(false);
  }

  Machine machine;
  Card& card = machine.Plug(kFenn);
  Diadem diadem{machine};
};

struct RunningSimulation : BlockRig {
  RunningSimulation() {
    Place(BipolarInputs({0}));
    Place(OutputSignal(OutputSignalKind::kAnalog, {0}));
    host.Prepare();
    host.Start();
    if (!library.cards[0].inputRuns) Exit(false);
  }
};

TEST(LeavingHost, DiademExitsOrUnloadsWhateverStateTheCardIsIn) {
  const auto leave = [](bool unloads, std::optional<Fault> fault) {
    MeasuringDiadem host;
    if (fault) host.card.Fail(*fault);
    if (!unloads) Exit();
    FreeLibrary(host.diadem.Driver().Module());
    Exit(host.machine.driver.OpenHandles() == 0 && host.machine.TakeBreaches().empty());
  };
  for (const bool unloads : {false, true}) {
    for (const auto fault : {std::optional<Fault>{}, {Fault::kSilent}, {Fault::kVanish}}) {
      EXPECT_EXIT(leave(unloads, fault), ExitedWithCode(kLeftInPeace), "") << unloads;
    }
  }
}

TEST(LeavingHost, TheSimulationHostExitsOrUnloadsWithItsBlocksRunning) {
  const auto leave = [](bool unloads) {
    const RunningSimulation simulation;
    if (!unloads) Exit();
    FreeLibrary(simulation.host.PackageModule());
    Exit(simulation.library.breaches.empty() && GetModuleHandleA("KX9DLL.DLL") == nullptr);
  };
  for (const bool unloads : {false, true}) {
    EXPECT_EXIT(leave(unloads), ExitedWithCode(kLeftInPeace), "") << unloads;
  }
}

}  // namespace
}  // namespace kx9::sim
