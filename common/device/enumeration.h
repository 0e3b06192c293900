// Finding the devices that the cards' kernel driver publishes, and opening one.
#pragma once

#include <windows.h>

#include <setupapi.h>

#include <string>
#include <vector>

#include "common/win32/file.h"
#include "common/win32/library.h"

namespace kx9 {

struct DeviceList {
  std::vector<std::string> paths;  // In the system's order; empty for one that it does not tell.
  bool complete = false;           // False when an error came before the list's end.
};

// The system's set-up library, taken from the system directory and never from the search path.
class SetupLibrary {
 public:
  SetupLibrary();

  // The present devices of the cards' interface class. Without the library there are none.
  DeviceList ListCardDevices() const;

  // Gives the library up without freeing it.
  void KeepLoaded() { library_.KeepLoaded(); }

 private:
  std::string DevicePath(HDEVINFO devices, SP_DEVICE_INTERFACE_DATA& device) const;

  Library library_;
  decltype(SetupDiGetClassDevsA)* getClassDevices_ = nullptr;
  decltype(SetupDiEnumDeviceInterfaces)* enumerateInterfaces_ = nullptr;
  decltype(SetupDiGetDeviceInterfaceDetailA)* getInterfaceDetail_ = nullptr;
  decltype(SetupDiDestroyDeviceInfoList)* destroyList_ = nullptr;
};

// For reading and writing, without sharing.
UniqueHandle OpenDevicePath(const std::string& path);

}  // namespace kx9
