// The system's set-up library, as far as it lists the cards' device interfaces.
#pragma once

#include <windows.h>

#include <setupapi.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "sim/windows/import_patch.h"
#include "sim/windows/sole.h"

namespace kx9::sim {

class SetupLibrary : public Sole<SetupLibrary> {
 public:
  using Paths = std::vector<std::string>;

  enum class Edition {
    kCurrent,
    kOlderNames,  // Two entry points have only their earlier names.
    kIncomplete,  // One entry point is missing.
    kMissing,
  };

  explicit SetupLibrary(std::function<Paths()> presentDevices);

  // Lists that were asked for and not destroyed.
  size_t OpenLists() const { return lists_.size(); }

  Edition edition = Edition::kCurrent;

 private:
  static HMODULE WINAPI OnLoadLibrary(const char* path);
  static void* WINAPI OnGetProcAddress(HMODULE module, const char* name);

  static HDEVINFO WINAPI GetClassDevices(const GUID* interfaceClass, const char* enumerator,
                                         HWND parent, DWORD flags);
  static BOOL WINAPI EnumerateInterfaces(HDEVINFO list, SP_DEVINFO_DATA* device,
                                         const GUID* interfaceClass, DWORD index,
                                         SP_DEVICE_INTERFACE_DATA* data);
  static BOOL WINAPI GetInterfaceDetail(HDEVINFO list, SP_DEVICE_INTERFACE_DATA* data,
                                        SP_DEVICE_INTERFACE_DETAIL_DATA_A* detail, DWORD size,
                                        DWORD* requiredSize, SP_DEVINFO_DATA* device);
  static BOOL WINAPI DestroyList(HDEVINFO list);

  void* EntryPoint(std::string_view name) const;
  const Paths* Find(HDEVINFO list) const;

  std::function<Paths()> presentDevices_;
  std::list<Paths> lists_;
  ImportPatch loadLibrary_;
  ImportPatch getProcAddress_;
};

}  // namespace kx9::sim
