// The gauges of memory, handles and objects see what is really left behind.
#include "sim/windows/resource_gauges.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <thread>

#include "common/win32/file.h"
#include "sim/windows/loaded_dll.h"
#include "sim/windows/paths.h"

namespace kx9::sim {
namespace {

constexpr char kProbe[] = "PROBE.DLL";

// Threads of a test meet at a Win32 event, not at std::latch, std::barrier, a semaphore or an
// atomic wait. On this target the compiler's library has no futex and builds those on a mutex and a
// condition variable, but the side that counts down wakes the sleepers without taking the mutex. A
// waiter that has just found the old count and not yet begun to sleep misses its wake-up and sleeps
// for good.
class Signal {
 public:
  void Set() const { SetEvent(event_.get()); }
  // Long enough for the slowest run beside others, and short of the test's own limit.
  bool Wait() const { return WaitForSingleObject(event_.get(), 60'000) == WAIT_OBJECT_0; }

 private:
  const UniqueHandle event_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};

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
    const Signal thrown, unloaded;
    const std::jthread late([&] {
      throwOften(), thrown.Set();
      EXPECT_TRUE(unloaded.Wait());
    });
    throwOften();
    early.join();
    ASSERT_TRUE(thrown.Wait());
    probe.reset();
    unloaded.Set();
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
