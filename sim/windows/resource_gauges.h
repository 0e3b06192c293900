// Shows what some DLLs have taken from the process and not given back.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <string_view>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

struct Reading {
  std::string_view gauge;
  int64_t amount;
};

// Wine has no figures of its own for most of this, so the gauges walk heaps and try every handle
// value. Of the C library's heap only the watched DLLs' share counts, which leaves out the
// simulation's logs; the other gauges see the whole process.
class ResourceGauges : public Sole<ResourceGauges> {
 public:
  // The DLLs go by their file names, and need not be loaded yet.
  explicit ResourceGauges(std::vector<const char*> dlls);

  // Takes the present state as the zero of every gauge.
  void SetZero() { zero_ = Read(); }

  std::vector<Reading> Growth() const;

 private:
  static void* OnMalloc(size_t size);
  static void* OnCalloc(size_t count, size_t size);
  static void* OnRealloc(void* block, size_t size);
  static void OnFree(void* block);
  static HGLOBAL WINAPI OnGlobalAlloc(UINT flags, SIZE_T size);
  static HGLOBAL WINAPI OnGlobalFree(HGLOBAL block);

  // The size of a block that the code at `caller` takes or gives back; 0 unless that is watched.
  int64_t WatchedSize(void* block, void* caller) const;

  std::vector<Reading> Read() const;

  std::vector<const char*> dlls_;
  std::atomic<int64_t> libraryBytes_ = 0;
  std::atomic<int64_t> globalBlocks_ = 0;
  std::list<ImportPatch> patches_;
  std::vector<Reading> zero_;
};

}  // namespace kx9::sim
