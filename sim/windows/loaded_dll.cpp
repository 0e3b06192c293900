/*
 * Loads a DLL with its own folder on the search path for its imports, and looks up its exports.
 */
#include "sim/windows/loaded_dll.h"

#include <stdexcept>

#include "common/text.h"
#include "common/win32/library.h"

namespace kx9::sim {

LoadedDll::LoadedDll(const std::string& path) {
  char hostDirectory[MAX_PATH] = {};
  GetDllDirectoryA(sizeof hostDirectory, hostDirectory);
  SetDllDirectoryA(path.substr(0, path.rfind('\\') + 1).c_str());
  module_ = LoadLibraryA(path.c_str());
  // Read before the next call can change it.
  const DWORD error = GetLastError();
  // Null brings back the default search order, which an empty string would not.
  SetDllDirectoryA(hostDirectory[0] != '\0' ? hostDirectory : nullptr);
  if (module_ == nullptr) throw std::runtime_error(Concat("error ", error, " loading ", path));
}

void* LoadedDll::Find(const char* nameOrOrdinal, const std::string& label) const {
  void* entry = FindEntryPoint<void>(module_, nameOrOrdinal);
  if (entry == nullptr) throw std::runtime_error("no export " + label);
  return entry;
}

}  // namespace kx9::sim
