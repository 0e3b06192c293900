// The simulated Windows calls, as a loaded DLL meets them.
#include "sim/windows/system.h"

#include <gmock/gmock.h>

#include "common/win32/file.h"
#include "common/win32/registry.h"
#include "sim/windows/allocation_counter.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;

TEST(SimulatedWindows, HoldsForADllFromAttachToDetach) {
  System system;
  { const LoadedDll dll(BuiltPath("PROBE.DLL")); }
  // The first line is the program's folder as the DLL saw it during its attach, so the simulated
  // calls were in place before its entry point ran.
  EXPECT_THAT(system.traces.Lines(), ElementsAre(system.hostFolder.Path(), "detached"));
}

TEST(SimulatedWindows, CountsTheAllocationsOfOneModule) {
  System system;
  const LoadedDll dll(BuiltPath("PROBE.DLL"));
  const auto allocate = dll.Export<void()>(1);
  // A first call outside the count, so that what the function sets up only once does not disturb
  // the figure.
  allocate();
  {
    const AllocationCounter inDll(dll.Module());
    allocate();
    EXPECT_EQ(inDll.Count(), 2);
  }
  const AllocationCounter inProgram;
  allocate();
  EXPECT_EQ(inProgram.Count(), 0);
  // Proves that the counter of the program works at all, or the 0 above would mean little.
  EXPECT_FALSE(system.hostFolder.Path().empty());
  EXPECT_GT(inProgram.Count(), 0);
}

TEST(SimulatedWindows, APollReachesItsLimitInFewLooks) {
  System system;
  const DWORD start = GetTickCount();
  Sleep(500);
  EXPECT_EQ(GetTickCount() - start, 500u);
  int looks = 0;
  while (GetTickCount() - start < 3500) ++looks;
  // The loop has 3000 ms to cover, so the clock must gain more than 7 ms a look on average, yet
  // without logging a sleep.
  EXPECT_LT(looks, 400);
  EXPECT_THAT(system.clock.Sleeps(), ElementsAre(500));
}

TEST(SimulatedWindows, LeavesNothingBehind) {
  std::string file;
  {
    System system;
    file = system.hostFolder.Write("AddInfo\\Größe.txt", "1");
    system.registry.SetInteger("EnableDMA", 1);
    EXPECT_EQ(ReadWholeFile(file), "1");
    EXPECT_EQ(RegistryKey().Integer("EnableDMA"), 1);
  }
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(RegistryKey(kSettingsKey, RegistryKey::WhenMissing::kFail).Integer("EnableDMA"),
            std::nullopt);
}

}  // namespace
}  // namespace kx9::sim
