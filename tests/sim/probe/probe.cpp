// A DLL that calls Windows from its entry point, before anybody could have asked for its handle.
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "common/guard.h"
#include "common/win32/modules.h"
#include "common/win32/trace.h"

extern "C" void Allocate() {
  static std::vector<char> kept;
  kept = std::vector<char>(100);
  VirtualFree(VirtualAlloc(nullptr, 1, MEM_COMMIT, PAGE_READWRITE), 0, MEM_RELEASE);
  kx9::TraceLine("allocated");
}

extern "C" bool ThrowAndCatch() {
  return kx9::Guarded(true, []() -> bool { throw std::runtime_error("probe"); });
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) kx9::TraceLine(kx9::ProgramDirGet());
  if (reason == DLL_PROCESS_DETACH) kx9::TraceLine("detached");
  return TRUE;
}
