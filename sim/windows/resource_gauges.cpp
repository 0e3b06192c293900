/*
 * Measures what the process holds, partly by counting in patched allocation functions and partly
 * by scanning heaps, address space and handle values. The constructor installs the patches and
 * then takes a first reading as the zero. `Growth` takes a new reading and subtracts that zero
 * gauge by gauge. The counters are atomic, because the replacements run on whichever thread
 * allocates.
 */
#include "sim/windows/resource_gauges.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

#include "common/text.h"
#include "common/win32/library.h"
#include "sim/windows/image.h"

namespace kx9::sim {
namespace {

constexpr char kCLibrary[] = "msvcrt.dll";
constexpr char kKernel[] = "kernel32.dll";

// The low word of a handle is enough to name its object.
constexpr uintptr_t kHandleValues = 0x10000;

// Import patches change the tables of the callers, not the library's exports, so this finds the
// real function. The replacements can then call it without ending up in themselves.
template <typename Function>
Function* Unpatched(const char* library, const char* name) {
  return FindEntryPoint<Function>(GetModuleHandleA(library), name);
}

const auto realMalloc = Unpatched<void*(size_t)>(kCLibrary, "malloc");
const auto realCalloc = Unpatched<void*(size_t, size_t)>(kCLibrary, "calloc");
const auto realRealloc = Unpatched<void*(void*, size_t)>(kCLibrary, "realloc");
const auto realFree = Unpatched<void(void*)>(kCLibrary, "free");
const auto realGlobalAlloc = Unpatched<decltype(GlobalAlloc)>(kKernel, "GlobalAlloc");
const auto realGlobalFree = Unpatched<decltype(GlobalFree)>(kKernel, "GlobalFree");

// Where VirtualQuery fails, as it does past the end of the address space, the region stays zeroed;
// its size of 0 ends the loop in `CommittedBytesOutside`.
MEMORY_BASIC_INFORMATION RegionAt(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(address, &region, sizeof region);
  return region;
}

// Empty for the program. The loader is not asked: a thread that ends frees memory under a lock that
// the loader takes after its own.
std::string_view DllNameAt(const void* code) {
  // For code in a mapped image, the base of the allocation is also the module's handle.
  const auto module = static_cast<HMODULE>(RegionAt(code).AllocationBase);
  const auto* exports =
      ImageDirectory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  return exports != nullptr ? InImage<char>(module, exports->Name) : "";
}

struct Heaps {
  int64_t windowsBytes = 0;  // In use in all but the C library's.
  // The bases of the allocations that the heaps lie in, which `CommittedBytesOutside` leaves out.
  std::set<void*> allocations;
};

Heaps WalkHeaps() {
  // The first call asks just for the number of heaps, the second fills in their handles.
  std::vector<HANDLE> handles(GetProcessHeaps(0, nullptr));
  GetProcessHeaps(handles.size(), handles.data());
  Heaps heaps;
  for (const HANDLE heap : handles) {
    // The C library's blocks are left out here because the patched functions count them by caller.
    const bool ofWindows = heap != reinterpret_cast<HANDLE>(_get_heap_handle());
    // Nothing may be allocated during a walk.
    std::array<void*, 1024> starts;
    size_t startCount = 0;
    const char* end = nullptr;
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      // An empty one lies just past the heap, in whatever follows it.
      if (entry.wFlags & PROCESS_HEAP_UNCOMMITTED_RANGE) continue;
      if (ofWindows && (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) heaps.windowsBytes += entry.cbData;
      // Saves a query while entries stay within the region found last. With a base of 0x10000 and
      // an end of 0x20000, an entry at 0x18000 is skipped and one at 0x20000 is looked up.
      if (startCount > 0 && entry.lpData >= starts[startCount - 1] && entry.lpData < end) continue;
      const MEMORY_BASIC_INFORMATION region = RegionAt(entry.lpData);
      // `at` throws when the array is full, rather than write past it.
      starts.at(startCount++) = region.AllocationBase;
      end = static_cast<char*>(region.BaseAddress) + region.RegionSize;
    }
    // The set allocates, so it is filled after this heap's walk has ended. It also drops bases
    // that were noted more than once.
    heaps.allocations.insert(starts.begin(), starts.begin() + startCount);
  }
  return heaps;
}

// A heap keeps pages that it no longer uses, so the heaps are judged by their blocks instead.
int64_t CommittedBytesOutside(const Heaps& heaps) {
  int64_t bytes = 0;
  const char* address = nullptr;
  for (auto region = RegionAt(address); region.RegionSize != 0; region = RegionAt(address)) {
    // Reserved and free regions count for nothing, as they take up no storage.
    if (region.State == MEM_COMMIT && !heaps.allocations.contains(region.AllocationBase)) {
      bytes += region.RegionSize;
    }
    address += region.RegionSize;
  }
  return bytes;
}

// Tries each multiple of the step below the limit except 0: a step of 4 makes 16383 tries.
int64_t CountHandles(uintptr_t step, bool (*isInUse)(void* handle)) {
  int64_t count = 0;
  for (uintptr_t value = step; value < kHandleValues; value += step) {
    count += isInUse(reinterpret_cast<void*>(value));
  }
  return count;
}

bool IsKernelHandle(void* handle) {
  DWORD flags = 0;
  // Fails for a value that is no open handle, and leaves an open one as it was.
  return GetHandleInformation(handle, &flags);
}

bool IsGdiObject(void* handle) { return GetObjectType(handle) != 0; }

bool IsUserObject(void* handle) {
  DWORD process = 0;
  // Window handles are valid across processes, so a window of another process must not count.
  if (GetWindowThreadProcessId(static_cast<HWND>(handle), &process) != 0) {
    return process == GetCurrentProcessId();
  }
  if (IsMenu(static_cast<HMENU>(handle))) return true;
  // Copying serves as the test for an icon; the copy is destroyed at once so that the test leaves
  // nothing behind.
  const HICON copy = CopyIcon(static_cast<HICON>(handle));
  return copy != nullptr && DestroyIcon(copy);
}

template <typename Take, typename GiveBack>
int64_t FreeSlots(Take take, GiveBack giveBack) {
  // Takes slots until none is left, then returns them all. FlsAlloc reports failure with the same
  // value as TlsAlloc, so one loop serves both.
  std::vector<DWORD> slots;
  for (DWORD slot; (slot = take()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
  std::ranges::for_each(slots, giveBack);
  return slots.size();
}

}  // namespace

ResourceGauges::ResourceGauges(std::vector<const char*> dlls) : dlls_(std::move(dlls)) {
  // A patch can be neither copied nor moved, and the list of active patches holds its address, so
  // each is built in place in a std::list.
  patches_.emplace_back(kCLibrary, "malloc", &OnMalloc);
  patches_.emplace_back(kCLibrary, "calloc", &OnCalloc);
  patches_.emplace_back(kCLibrary, "realloc", &OnRealloc);
  patches_.emplace_back(kCLibrary, "free", &OnFree);
  patches_.emplace_back(kKernel, "GlobalAlloc", &OnGlobalAlloc);
  patches_.emplace_back(kKernel, "GlobalFree", &OnGlobalFree);
  // Comes last, so that what the patches themselves took is part of the zero.
  SetZero();
}

std::vector<Reading> ResourceGauges::Growth() const {
  std::vector<Reading> readings = Read();
  // Matched by position, so `Read` must keep its gauges in a fixed order. A gauge at 5000 then and
  // 5300 now gives 300; a negative amount means that more was given back than taken.
  for (size_t i = 0; i < readings.size(); ++i) readings[i].amount -= zero_[i].amount;
  return readings;
}

// Slots are counted by those still free, with the sign turned: 1000 free at the zero and 998 now
// makes -998 + 1000, a growth of 2.
std::vector<Reading> ResourceGauges::Read() const {
  // These come first, because Windows takes memory for them the first time.
  const int64_t freeSlots =
      FreeSlots(TlsAlloc, TlsFree) + FreeSlots([] { return FlsAlloc(nullptr); }, FlsFree);
  const int64_t userObjects = CountHandles(2, IsUserObject);

  const Heaps heaps = WalkHeaps();
  return {{"bytes in the C library's heap", libraryBytes_},
          {"bytes in Windows' heaps", heaps.windowsBytes},
          {"bytes committed outside the heaps", CommittedBytesOutside(heaps)},
          {"global memory blocks", globalBlocks_},
          {"kernel handles", CountHandles(4, IsKernelHandle)},
          {"thread-local slots", -freeSlots},
          {"GDI objects", CountHandles(1, IsGdiObject)},
          {"windows, menus and icons", userObjects}};
}

int64_t ResourceGauges::WatchedSize(void* block, void* caller) const {
  if (block == nullptr) return 0;
  const std::string_view name = DllNameAt(caller);
  const bool watched =
      std::ranges::any_of(dlls_, [&](const char* dll) { return EqualsIgnoringCase(name, dll); });
  // Asks the C library for the block's size, so that freeing can subtract what allocating added
  // without a record of each block.
  return watched ? _msize(block) : 0;
}

void* ResourceGauges::OnMalloc(size_t size) {
  void* block = realMalloc(size);
  // The return address must be taken in the replacement itself, where it points into the code that
  // called malloc; inside `WatchedSize` it would point here.
  Instance().libraryBytes_ += Instance().WatchedSize(block, __builtin_return_address(0));
  return block;
}

void* ResourceGauges::OnCalloc(size_t count, size_t size) {
  void* block = realCalloc(count, size);
  Instance().libraryBytes_ += Instance().WatchedSize(block, __builtin_return_address(0));
  return block;
}

void* ResourceGauges::OnRealloc(void* block, size_t size) {
  // The old size must be read before the block is resized, since the block may move. Growing from
  // 100 to 300 bytes subtracts 100 and adds 300.
  Instance().libraryBytes_ -= Instance().WatchedSize(block, __builtin_return_address(0));
  block = realRealloc(block, size);
  Instance().libraryBytes_ += Instance().WatchedSize(block, __builtin_return_address(0));
  return block;
}

void ResourceGauges::OnFree(void* block) {
  // Comes before the block is freed, because its size cannot be asked for afterwards.
  Instance().libraryBytes_ -= Instance().WatchedSize(block, __builtin_return_address(0));
  realFree(block);
}

HGLOBAL WINAPI ResourceGauges::OnGlobalAlloc(UINT flags, SIZE_T size) {
  const HGLOBAL block = realGlobalAlloc(flags, size);
  // The comparison adds 1 for a block and 0 for a failed call.
  Instance().globalBlocks_ += block != nullptr;
  return block;
}

HGLOBAL WINAPI ResourceGauges::OnGlobalFree(HGLOBAL block) {
  const HGLOBAL refused = realGlobalFree(block);
  // GlobalFree answers null on success and the handle on failure. Freeing null also answers null
  // but releases nothing, hence the first condition.
  Instance().globalBlocks_ -= block != nullptr && refused == nullptr;
  return refused;
}

}  // namespace kx9::sim
