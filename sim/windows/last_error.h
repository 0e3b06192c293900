// How a Windows function fails.
#pragma once

#include <windows.h>

namespace kx9::sim {

inline BOOL FailWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace kx9::sim
