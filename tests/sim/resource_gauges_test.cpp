// The gauges of memory, handles and objects see what is really left behind.
#include "sim/windows/resource_gauges.h"

#include <gmock/gmock.h>

#include <functional>
#include <latch>
#include <map>
#include <thread>

#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"

namespace kx9::sim {
namespace {

constexpr char kProbe[] = "PROBE.DLL";

std::map<std::string_view, int64_t> Changes(const ResourceGauges& gauges) {
  std::map<std::string_view, int64_t> changes;
  for (const auto& [gauge, amount] : gauges.Growth()) {
    if (amount != 0) changes[gauge] = amount;
  }
  return changes;
}

TEST(ResourceGauges, EachSeesItsKindOfLeak) {
  ResourceGauges gauges({kProbe});
  const LoadedDll probe(BuiltPath(kProbe));
  const auto newWindow = [] { CreateWindowA("STATIC", "", 0, 0, 0, 9, 9, 0, 0, 0, 0); };
  const BYTE mask[32] = {};
  newWindow();  // The first one brings others with it.

  const struct {
    const char* gauge;
    int64_t amount;
    std::function<void()> leak;
  } cases[] = {
      {"bytes in the C library's heap", 100, probe.Export<void()>("Allocate")},
      {"bytes in Windows' heaps", 24, [] { LocalAlloc(LMEM_FIXED, 24); }},
      {"bytes in Windows' heaps", 1 << 22, [] { LocalAlloc(LMEM_FIXED, 1 << 22); }},
      {"bytes committed outside the heaps", 4096,
       [] { VirtualAlloc(nullptr, 1, MEM_COMMIT, PAGE_READWRITE); }},
      {"global memory blocks", 1, [] { GlobalAlloc(GMEM_MOVEABLE, 0); }},
      {"kernel handles", 1, [] { CreateEventA(nullptr, FALSE, FALSE, nullptr); }},
      {"thread-local slots", 2, [] { TlsAlloc(), FlsAlloc(nullptr); }},
      {"GDI objects", 3,
       [] { CreatePen(PS_SOLID, 1, 1), CreateRectRgn(0, 0, 1, 1), CreateCompatibleDC(nullptr); }},
      {"windows, menus and icons", 3,
       [&] { newWindow(), CreatePopupMenu(), CreateIcon(nullptr, 16, 16, 1, 1, mask, mask); }},
  };
  for (const auto& [gauge, amount, leak] : cases) {
    gauges.SetZero();
    leak();
    EXPECT_EQ(Changes(gauges)[gauge], amount) << gauge;
  }
}

TEST(UnloadableRuntime, LeavesNothingOfThreadsThatHaveThrown) {
  ResourceGauges gauges({kProbe});
  const auto round = [] {
    std::optional<LoadedDll> probe(BuiltPath(kProbe));
    const auto throwOften = [throwAndCatch = probe->Export<bool()>("ThrowAndCatch")] {
      for (int time = 0; time < 500; ++time) ASSERT_TRUE(throwAndCatch());
    };
    // One thread ends before the DLL goes, and two outlive it.
    std::jthread early(throwOften);
    std::latch thrown(1), unloaded(1);
    const std::jthread late([&] { throwOften(), thrown.count_down(), unloaded.wait(); });
    throwOften();
    early.join();
    thrown.wait();
    probe.reset();
    unloaded.count_down();
  };
  round();
  gauges.SetZero();
  round();

  auto changes = Changes(gauges);
  EXPECT_EQ(changes["bytes in the C library's heap"], 0);
  EXPECT_EQ(changes["thread-local slots"], 0);
}

}  // namespace
}  // namespace kx9::sim
