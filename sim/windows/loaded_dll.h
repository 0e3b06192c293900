// A DLL, loaded as a host would load it.
#pragma once

#include <windows.h>

#include <string>

namespace kx9::sim {

// A DLL or an export that is missing throws.
class LoadedDll {
 public:
  // The DLLs that it imports are looked for beside the program, then beside it.
  explicit LoadedDll(const std::string& path);
  ~LoadedDll() { FreeLibrary(module_); }
  LoadedDll(const LoadedDll&) = delete;
  LoadedDll& operator=(const LoadedDll&) = delete;

  HMODULE Module() const { return module_; }

  template <typename Function>
  Function* Export(const char* name) const {
    return reinterpret_cast<Function*>(Find(name, name));
  }

  template <typename Function>
  Function* Export(int ordinal) const {
    return reinterpret_cast<Function*>(Find(MAKEINTRESOURCEA(ordinal), std::to_string(ordinal)));
  }

 private:
  void* Find(const char* nameOrOrdinal, const std::string& label) const;

  HMODULE module_;
};

}  // namespace kx9::sim
