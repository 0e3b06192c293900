#include "sim/windows/paths.h"

#include <windows.h>

#include "common/text.h"

namespace kx9::sim {

std::string BuiltPath(std::string_view name) {
  // The A function may be telling of the simulated host folder.
  wchar_t wideProgram[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, wideProgram, MAX_PATH);
  char program[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, wideProgram, -1, program, MAX_PATH, nullptr, nullptr);

  char path[MAX_PATH] = {};
  GetFullPathNameA(Concat(program, "\\..\\", name).c_str(), MAX_PATH, path, nullptr);
  return path;
}

std::string ShippedPath(std::string_view name) {
  return BuiltPath(Concat(KX9_DIST_FROM_PROGRAMS, "\\", name));
}

}  // namespace kx9::sim
