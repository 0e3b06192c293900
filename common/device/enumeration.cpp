/*
 * Finds the cards' devices through the system's set-up library, which is loaded at run time, and
 * opens one by its path. The constructor binds four entry points, and the listing calls through
 * them only while the library is held. Each listed interface has its path fetched in two calls,
 * the first for the size and the second for the text.
 */
#include "common/device/enumeration.h"

#include "common/short_string.h"
#include "common/text.h"

namespace kx9 {
namespace {

constexpr GUID kCardInterfaceClass = {
    0x4D36E971, 0xE325, 0x11CE, {0xC1, 0x08, 0x00, 0xC0, 0x2B, 0xE1, 0x03, 0x18}};

Library LoadSetupLibrary() {
  char folder[1000];
  const UINT length = GetSystemDirectoryA(folder, sizeof folder);
  // A length of 0 means failure; one not below the buffer's size means that the folder did not
  // fit.
  if (length == 0 || length >= sizeof folder) return {};
  return Library(Concat(folder, "\\SETUPAPI.DLL"));
}

template <typename Function>
bool Bind(Function*& entry, const Library& library, const char* name) {
  entry = library.Find<Function>(name);
  return entry != nullptr;
}

}  // namespace

SetupLibrary::SetupLibrary() : library_(LoadSetupLibrary()) {
  // Early versions of the library have other names for two of the functions.
  const bool complete = Bind(getClassDevices_, library_, "SetupDiGetClassDevsA") &&
                        Bind(destroyList_, library_, "SetupDiDestroyDeviceInfoList") &&
                        (Bind(enumerateInterfaces_, library_, "SetupDiEnumDeviceInterfaces") ||
                         Bind(enumerateInterfaces_, library_, "SetupDiEnumInterfaceDevice")) &&
                        (Bind(getInterfaceDetail_, library_, "SetupDiGetDeviceInterfaceDetailA") ||
                         Bind(getInterfaceDetail_, library_, "SetupDiGetInterfaceDeviceDetailA"));
  // Pointers bound before the failure keep their values, so only `library_` tells whether they may
  // be used.
  if (!complete) library_ = {};
}

DeviceList SetupLibrary::ListCardDevices() const {
  if (!library_) return {};
  const HDEVINFO devices = getClassDevices_(&kCardInterfaceClass, nullptr, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (devices == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, decltype(destroyList_)> owner(devices, destroyList_);

  DeviceList list;
  SP_DEVICE_INTERFACE_DATA device{.cbSize = sizeof device};
  // The number of paths is also the next index, so each round must add exactly one entry. Skipping
  // a device without a path would ask for the same index forever.
  while (enumerateInterfaces_(devices, nullptr, &kCardInterfaceClass, list.paths.size(), &device)) {
    list.paths.push_back(DevicePath(devices, device));
  }
  // Must be read before another system call, such as the owner's clean-up, can replace the error
  // that ended the loop.
  list.complete = GetLastError() == ERROR_NO_MORE_ITEMS;
  return list;
}

std::string SetupLibrary::DevicePath(HDEVINFO devices, SP_DEVICE_INTERFACE_DATA& device) const {
  using Detail = SP_DEVICE_INTERFACE_DETAIL_DATA_A;
  DWORD size = 0;
  // This call is expected to fail and serves only to fill in the size, which stays 0 if the
  // library cannot tell it.
  getInterfaceDetail_(devices, &device, nullptr, 0, &size, nullptr);
  if (size < sizeof(Detail)) return "";

  std::vector<char> bytes(size);
  auto* detail = reinterpret_cast<Detail*>(bytes.data());
  // The size of the fixed structure, not of the whole buffer; the library checks it.
  detail->cbSize = sizeof(Detail);
  if (!getInterfaceDetail_(devices, &device, detail, size, nullptr, nullptr)) return "";
  return std::string(FieldText(std::span(bytes).subspan(offsetof(Detail, DevicePath))));
}

UniqueHandle OpenDevicePath(const std::string& path) {
  const HANDLE device = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  return UniqueHandle(device == INVALID_HANDLE_VALUE ? nullptr : device);
}

}  // namespace kx9
