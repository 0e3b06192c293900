// What the driver does when DIAdem loads and unloads it.

#include <windows.h>

#include "common/guard.h"
#include "common/win32/trace.h"
#include "kx9series/card/card_table.h"

namespace kx9::driver {
namespace {

void DriverDllProc(DWORD reason) {
  if (reason == DLL_PROCESS_ATTACH) {
    TraceLine("[KX9SERIES] DLL Attached");
  } else if (reason == DLL_PROCESS_DETACH) {
    DoneDriverProcess();
    TraceLine("[KX9SERIES] DLL Detached");
  }
}

}  // namespace
}  // namespace kx9::driver

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  kx9::Guarded([=] { kx9::driver::DriverDllProc(reason); });
  return TRUE;
}
