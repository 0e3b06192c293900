/*
 * Redirects imported functions by writing other addresses into the import tables of loaded
 * modules. One list holds the living patches; making or destroying a patch changes the list first
 * and then goes through the modules again. The address to write is worked out from the list each
 * time, so patches may end in any order. A loader callback does the same for DLLs that arrive
 * later, and modules in the Windows folder are left alone.
 */
#include "sim/windows/import_patch.h"

#include <psapi.h>
#include <winternl.h>

#include <array>
#include <cwchar>
#include <stdexcept>
#include <vector>

#include "common/text.h"
#include "common/win32/library.h"
#include "sim/windows/image.h"

namespace kx9::sim {

// What the loader tells about a DLL once its imports are bound.
struct DllEvent {
  ULONG flags;
  const UNICODE_STRING* path;
  const UNICODE_STRING* name;
  HMODULE module;
};

namespace {

constexpr ULONG kDllLoaded = 1;

using DllCallback = void CALLBACK(ULONG, const DllEvent*, void*);
using RegisterDllCallback = NTSTATUS NTAPI(ULONG, DllCallback*, void*, void**);

// Oldest first. The loader may still call while the process ends, so this is never destroyed.
std::vector<const ImportPatch*>& ActivePatches() {
  static auto* patches = new std::vector<const ImportPatch*>;
  return *patches;
}

void ListenToLoader(DllCallback* callback) {
  // The loader sets the cookie, so later patches find it set and do not register a second time.
  static void* cookie = nullptr;
  if (cookie != nullptr) return;
  FindEntryPoint<RegisterDllCallback>(GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification")(
      0, callback, nullptr, &cookie);
}

bool BelongsToWindows(HMODULE module) {
  wchar_t windows[MAX_PATH];
  wchar_t path[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  GetModuleFileNameW(module, path, MAX_PATH);
  return _wcsnicmp(path, windows, length) == 0;
}

void Overwrite(void** slot, void* value) {
  DWORD protection = 0;
  // The page that holds the slot may be read-only, so it is opened for the write and then gets its
  // former protection back.
  VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

// Goes by the function's name alone, whichever library the import is listed under.
void SetImport(HMODULE module, std::string_view name, void* target) {
  auto* library = ImageDirectory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
  for (; library != nullptr && library->Name != 0; ++library) {
    auto* slot = InImage<void*>(module, library->FirstThunk);
    // The two tables run in step: the first still holds the names, the second the addresses that
    // calls go through.
    for (auto* entry = InImage<DWORD>(module, library->OriginalFirstThunk); *entry != 0;
         ++entry, ++slot) {
      // An import by number has no name, and its entry is not an offset that could be followed.
      if (IMAGE_SNAP_BY_ORDINAL32(*entry)) continue;
      if (name == InImage<char>(module, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))) {
        Overwrite(slot, target);
      }
    }
  }
}

}  // namespace

// The name is kept as a view, so its text must outlive the patch. The library is not released
// again, which keeps `original_` valid.
ImportPatch::ImportPatch(const char* library, const char* name, void* replacement, HMODULE only)
    : name_(name),
      original_(FindEntryPoint<void>(LoadLibraryA(library), name)),
      replacement_(replacement),
      only_(only) {
  if (original_ == nullptr) throw std::invalid_argument(Concat(library, " has no ", name));
  ListenToLoader(&OnDllEvent);
  // Must come before the modules are visited, because `ApplyTo` finds the replacement through the
  // list.
  ActivePatches().push_back(this);
  ApplyToLoadedModules();
}

ImportPatch::~ImportPatch() {
  std::erase(ActivePatches(), this);
  ApplyToLoadedModules();
}

void CALLBACK ImportPatch::OnDllEvent(ULONG reason, const DllEvent* event, void*) {
  if (reason != kDllLoaded || BelongsToWindows(event->module)) return;
  for (const ImportPatch* patch : ActivePatches()) patch->ApplyTo(event->module);
}

// Points the module's import of our function at whatever is in force for it now.
void ImportPatch::ApplyTo(HMODULE module) const {
  // The last match wins. With an older patch for all modules and a newer one for module M, M gets
  // the newer and the rest the older; once the newer is gone, M gets the older again.
  void* target = original_;
  for (const ImportPatch* patch : ActivePatches()) {
    const bool covers = patch->only_ == nullptr || patch->only_ == module;
    if (covers && patch->name_ == name_) target = patch->replacement_;
  }
  SetImport(module, name_, target);
}

void ImportPatch::ApplyToLoadedModules() const {
  // Entries that are not filled stay null and are skipped below.
  std::array<HMODULE, 256> modules{};
  DWORD bytes = 0;
  EnumProcessModules(GetCurrentProcess(), modules.data(), sizeof modules, &bytes);
  for (const HMODULE module : modules) {
    if (module != nullptr && !BelongsToWindows(module)) ApplyTo(module);
  }
}

}  // namespace kx9::sim
