#include "sim/windows/allocation_counter.h"

#include "common/win32/library.h"

namespace kx9::sim {
namespace {

constexpr char kCLibrary[] = "msvcrt.dll";
constexpr char kKernel[] = "kernel32.dll";

// The allocators differ in their types, so the type is enough to tell them apart.
template <typename Function>
Function* original = nullptr;

}  // namespace

AllocationCounter::AllocationCounter(HMODULE module) {
  const Uncounted ours;
  Watch(kCLibrary, "malloc", &OnCCall<size_t>, module);
  Watch(kCLibrary, "calloc", &OnCCall<size_t, size_t>, module);
  Watch(kCLibrary, "realloc", &OnCCall<void*, size_t>, module);
  Watch(kKernel, "VirtualAlloc", &OnWindowsCall<void*, SIZE_T, DWORD, DWORD>, module);
  Watch(kKernel, "GlobalAlloc", &OnWindowsCall<UINT, SIZE_T>, module);
}

template <typename Function>
void AllocationCounter::Watch(const char* library, const char* name, Function* replacement,
                              HMODULE module) {
  original<Function> = FindEntryPoint<Function>(GetModuleHandleA(library), name);
  patches_.emplace_back(library, name, replacement, module);
}

template <typename... Arguments>
void* AllocationCounter::OnCCall(Arguments... arguments) {
  if (!Uncounted::InForce()) ++Instance().count_;
  return original<void*(Arguments...)>(arguments...);
}

template <typename... Arguments>
void* WINAPI AllocationCounter::OnWindowsCall(Arguments... arguments) {
  if (!Uncounted::InForce()) ++Instance().count_;
  return original<void * WINAPI(Arguments...)>(arguments...);
}

}  // namespace kx9::sim
