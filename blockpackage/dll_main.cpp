// The library's entry point.
#include <windows.h>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/floating_point.h"
#include "common/guard.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processEnds) {
  using namespace kx9::blocks;
  kx9::Guarded([&] {
    if (reason == DLL_PROCESS_ATTACH) BindCardDll();
    if (reason != DLL_PROCESS_DETACH) return;

    // When the process ends, KX9DLL may have been shut down before us; Windows closes the cards.
    if (processEnds == nullptr) CloseAllCards();
    UnbindCardDll();
  });
  ResetFloatingPoint();
  return TRUE;
}
