// Counts how often a module asks for memory.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <list>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

// Sees the C library (and so `new`), page allocations and global memory blocks.
class AllocationCounter : public Sole<AllocationCounter> {
 public:
  // Without a module it is the program itself, for a layer that is linked in.
  explicit AllocationCounter(HMODULE module = GetModuleHandleA(nullptr));

  int64_t Count() const { return count_; }

 private:
  template <typename... Arguments>
  static void* OnCCall(Arguments... arguments);
  template <typename... Arguments>
  static void* WINAPI OnWindowsCall(Arguments... arguments);

  template <typename Function>
  void Watch(const char* library, const char* name, Function* replacement, HMODULE module);

  std::atomic<int64_t> count_ = 0;
  std::list<ImportPatch> patches_;
};

// The simulation shares the program with the code under test. What is allocated while one of
// these lives is the simulation's own.
class Uncounted {
 public:
  Uncounted() { ++depth_; }
  ~Uncounted() { --depth_; }
  Uncounted(const Uncounted&) = delete;
  Uncounted& operator=(const Uncounted&) = delete;

  static bool InForce() { return depth_ > 0; }

 private:
  // The compiler takes it for granted that malloc reads none of our variables.
  static inline std::atomic<int> depth_ = 0;
};

}  // namespace kx9::sim
