// A DLL that is loaded for as long as the object lives.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace kx9 {

// The entry point of that name in a loaded module, or null.
template <typename Function>
Function* FindEntryPoint(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class Library {
 public:
  Library() = default;
  explicit Library(const std::string& path) : module_(LoadLibraryA(path.c_str())) {}

  explicit operator bool() const { return module_ != nullptr; }

  template <typename Function>
  Function* Find(const char* name) const {
    return FindEntryPoint<Function>(module_.get(), name);
  }

  // The library stays in the process. `DllMain` may not free one.
  void KeepLoaded() { static_cast<void>(module_.release()); }

 private:
  struct Free {
    void operator()(HMODULE module) const { FreeLibrary(module); }
  };

  std::unique_ptr<std::remove_pointer_t<HMODULE>, Free> module_;
};

}  // namespace kx9
