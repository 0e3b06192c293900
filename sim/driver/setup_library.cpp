#include "sim/driver/setup_library.h"

#include <cstring>

#include "common/text.h"
#include "sim/windows/allocation_counter.h"
#include "sim/windows/last_error.h"

namespace kx9::sim {
namespace {

constexpr char kFileName[] = "SETUPAPI.DLL";
constexpr GUID kCardClass = {
    0x4D36E971, 0xE325, 0x11CE, {0xC1, 0x08, 0x00, 0xC0, 0x2B, 0xE1, 0x03, 0x18}};

bool IsCardClass(const GUID* interfaceClass) {
  return interfaceClass != nullptr && *interfaceClass == kCardClass;
}

}  // namespace

SetupLibrary::SetupLibrary(std::function<Paths()> presentDevices)
    : presentDevices_(std::move(presentDevices)),
      loadLibrary_("kernel32.dll", "LoadLibraryA", &OnLoadLibrary),
      getProcAddress_("kernel32.dll", "GetProcAddress", &OnGetProcAddress) {}

HMODULE WINAPI SetupLibrary::OnLoadLibrary(const char* path) {
  const std::string_view text = path;
  if (Instance().edition == Edition::kMissing &&
      EqualsIgnoringCase(text.substr(text.rfind('\\') + 1), kFileName)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return Instance().loadLibrary_.Original<decltype(LoadLibraryA)>()(path);
}

void* WINAPI SetupLibrary::OnGetProcAddress(HMODULE module, const char* name) {
  if (module != nullptr && !IS_INTRESOURCE(name) && module == GetModuleHandleA(kFileName)) {
    return Instance().EntryPoint(name);
  }
  return Instance().getProcAddress_.Original<decltype(OnGetProcAddress)>()(module, name);
}

void* SetupLibrary::EntryPoint(std::string_view name) const {
  const bool older = edition == Edition::kOlderNames;
  if (name == "SetupDiGetClassDevsA") return reinterpret_cast<void*>(&GetClassDevices);
  if (name == (older ? "SetupDiEnumInterfaceDevice" : "SetupDiEnumDeviceInterfaces")) {
    return reinterpret_cast<void*>(&EnumerateInterfaces);
  }
  if (name == (older ? "SetupDiGetInterfaceDeviceDetailA" : "SetupDiGetDeviceInterfaceDetailA")) {
    return reinterpret_cast<void*>(&GetInterfaceDetail);
  }
  if (name == "SetupDiDestroyDeviceInfoList" && edition != Edition::kIncomplete) {
    return reinterpret_cast<void*>(&DestroyList);
  }
  return nullptr;
}

HDEVINFO WINAPI SetupLibrary::GetClassDevices(const GUID* interfaceClass, const char*, HWND,
                                              DWORD flags) {
  const Uncounted ours;
  SetupLibrary& library = Instance();
  const bool cards = IsCardClass(interfaceClass) && (flags & DIGCF_DEVICEINTERFACE) != 0;
  return &library.lists_.emplace_back(cards ? library.presentDevices_() : Paths{});
}

BOOL WINAPI SetupLibrary::EnumerateInterfaces(HDEVINFO list, SP_DEVINFO_DATA*,
                                              const GUID* interfaceClass, DWORD index,
                                              SP_DEVICE_INTERFACE_DATA* data) {
  const Paths* paths = Instance().Find(list);
  if (paths == nullptr) return FailWith(ERROR_INVALID_HANDLE);
  if (data == nullptr || data->cbSize != sizeof *data) return FailWith(ERROR_INVALID_USER_BUFFER);
  if (!IsCardClass(interfaceClass) || index >= paths->size()) return FailWith(ERROR_NO_MORE_ITEMS);
  *data = {sizeof *data, kCardClass, SPINT_ACTIVE, index};
  return TRUE;
}

BOOL WINAPI SetupLibrary::GetInterfaceDetail(HDEVINFO list, SP_DEVICE_INTERFACE_DATA* data,
                                             SP_DEVICE_INTERFACE_DETAIL_DATA_A* detail, DWORD size,
                                             DWORD* requiredSize, SP_DEVINFO_DATA*) {
  constexpr size_t kPathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
  const Paths* paths = Instance().Find(list);
  if (paths == nullptr) return FailWith(ERROR_INVALID_HANDLE);
  if (data == nullptr || data->Reserved >= paths->size()) return FailWith(ERROR_INVALID_PARAMETER);

  const std::string& path = (*paths)[data->Reserved];
  const DWORD needed = kPathOffset + path.size() + 1;
  if (requiredSize != nullptr) *requiredSize = needed;
  if (detail == nullptr || size < needed) return FailWith(ERROR_INSUFFICIENT_BUFFER);
  if (detail->cbSize != sizeof *detail) return FailWith(ERROR_INVALID_USER_BUFFER);
  std::memcpy(reinterpret_cast<char*>(detail) + kPathOffset, path.c_str(), path.size() + 1);
  return TRUE;
}

BOOL WINAPI SetupLibrary::DestroyList(HDEVINFO list) {
  const size_t erased =
      Instance().lists_.remove_if([list](const Paths& paths) { return &paths == list; });
  return erased > 0 ? TRUE : FailWith(ERROR_INVALID_HANDLE);
}

const SetupLibrary::Paths* SetupLibrary::Find(HDEVINFO list) const {
  for (const Paths& paths : lists_) {
    if (&paths == list) return &paths;
  }
  return nullptr;
}

}  // namespace kx9::sim
