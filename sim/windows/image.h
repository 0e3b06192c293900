// The records of a program or a DLL that is mapped into the process.
#pragma once

#include <windows.h>

namespace kx9::sim {

template <typename Record>
Record* InImage(HMODULE module, DWORD offset) {
  return reinterpret_cast<Record*>(reinterpret_cast<char*>(module) + offset);
}

inline const IMAGE_NT_HEADERS& ImageHeaders(HMODULE module) {
  return *InImage<IMAGE_NT_HEADERS>(module, InImage<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

// Null when the module has no such directory.
template <typename Record>
Record* ImageDirectory(HMODULE module, int entry) {
  const DWORD offset = ImageHeaders(module).OptionalHeader.DataDirectory[entry].VirtualAddress;
  return offset != 0 ? InImage<Record>(module, offset) : nullptr;
}

}  // namespace kx9::sim
