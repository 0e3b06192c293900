// The kernel driver's devices. The dialogs open all of them at once and take each for a card.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "common/device/driver_requests.h"
#include "common/win32/file.h"

namespace kx9::dialogs {

class Driver {
 public:
  // True also when there is no device. After a failure none is open.
  bool EnsureDriverOpen();
  void CloseDriver() { devices_.reset(); }

  int DeviceCount() const { return devices_ ? std::ssize(*devices_) : 0; }

  // The address of the card's register window. A failure is shown to the user and answers 0.
  uint32_t MapRegisters(int card) const;
  bool UnmapRegisters(int card, uint32_t window) const;

  // When it fails, `GetLastError` says why.
  std::optional<DriverResources> Resources(int card) const;

  bool DmaAvailable(int card) const;

 private:
  using Devices = std::vector<UniqueHandle>;

  static std::optional<Devices> OpenDriver();

  // Null where there is no device, and so every request fails.
  HANDLE DeviceAt(int position) const;

  std::optional<Devices> devices_;
};

}  // namespace kx9::dialogs
