// Turns a Windows function into one of ours, by rewriting import tables.
#pragma once

#include <windows.h>

#include <string_view>

namespace kx9::sim {

// While it lives, calls of the function reach `replacement`: those of the program and of every DLL
// outside the Windows folder, or those of one module only. A DLL that is loaded later is patched
// before its entry point runs. Of two patches of one function, the later one holds.
class ImportPatch {
 public:
  template <typename Function>
  ImportPatch(const char* library, const char* name, Function* replacement, HMODULE only = nullptr)
      : ImportPatch(library, name, reinterpret_cast<void*>(replacement), only) {}
  ImportPatch(const char* library, const char* name, void* replacement, HMODULE only);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // The function as Windows has it. The program's own calls are patched too, so this is the way
  // for a replacement to pass a call on.
  template <typename Function>
  Function* Original() const {
    return reinterpret_cast<Function*>(original_);
  }

 private:
  static void CALLBACK OnDllEvent(ULONG reason, const struct DllEvent* event, void* context);

  void ApplyTo(HMODULE module) const;
  void ApplyToLoadedModules() const;

  std::string_view name_;
  void* original_;
  void* replacement_;
  HMODULE only_;
};

}  // namespace kx9::sim
